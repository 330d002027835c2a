#include "skin/skin_res_dm.h"

#include "skin/skin_stream.h"

namespace dorv::skin {

TMlSkinResDM::TMlSkinResDM(std::span<const std::byte> Stream) {
  const TSkinStreamHeader header = ReadSkinStream(Stream, FMlSkinImageListMain);
  FMlSkinImageListMain.SetName(header.ListName);
  // Named after reading, whatever the stream calls it.
  FName = L"MlSkinResDM";
}

}  // namespace dorv::skin
