#include "deploy/directx_files.h"

namespace dorv {

// Alphabetical without regard to case, so xactengine2_10 sorts between 2_1 and 2_2.
// clang-format off
const std::array<std::wstring_view, 92> DirectXFiles = {
    L"d3dcompiler_33.dll", L"d3dcompiler_34.dll", L"d3dcompiler_35.dll", L"d3dcompiler_36.dll",
    L"D3DCompiler_37.dll", L"D3DCompiler_38.dll", L"D3DCompiler_39.dll", L"D3DCompiler_40.dll",
    L"D3DCompiler_41.dll", L"D3DCompiler_42.dll", L"D3DCompiler_43.dll",
    L"d3dcsx_42.dll",      L"d3dcsx_43.dll",
    L"d3dx10.dll",         L"d3dx10_33.dll",      L"d3dx10_34.dll",      L"d3dx10_35.dll",
    L"d3dx10_36.dll",      L"d3dx10_37.dll",      L"d3dx10_38.dll",      L"d3dx10_39.dll",
    L"d3dx10_40.dll",      L"d3dx10_41.dll",      L"d3dx10_42.dll",      L"d3dx10_43.dll",
    L"d3dx11_42.dll",      L"d3dx11_43.dll",
    L"d3dx9_24.dll",       L"d3dx9_25.dll",       L"d3dx9_26.dll",       L"d3dx9_27.dll",
    L"d3dx9_28.dll",       L"d3dx9_29.dll",       L"d3dx9_30.dll",       L"d3dx9_31.dll",
    L"d3dx9_32.dll",       L"d3dx9_33.dll",       L"d3dx9_34.dll",       L"d3dx9_35.dll",
    L"d3dx9_36.dll",       L"d3dx9_37.dll",       L"d3dx9_38.dll",       L"d3dx9_39.dll",
    L"d3dx9_40.dll",       L"d3dx9_41.dll",       L"d3dx9_42.dll",       L"d3dx9_43.dll",
    L"x3daudio1_0.dll",    L"x3daudio1_1.dll",    L"x3daudio1_2.dll",    L"X3DAudio1_3.dll",
    L"X3DAudio1_4.dll",    L"X3DAudio1_5.dll",    L"X3DAudio1_6.dll",    L"X3DAudio1_7.dll",
    L"xactengine2_0.dll",  L"xactengine2_1.dll",  L"xactengine2_10.dll", L"xactengine2_2.dll",
    L"xactengine2_3.dll",  L"xactengine2_4.dll",  L"xactengine2_5.dll",  L"xactengine2_6.dll",
    L"xactengine2_7.dll",  L"xactengine2_8.dll",  L"xactengine2_9.dll",  L"xactengine3_0.dll",
    L"xactengine3_1.dll",  L"xactengine3_2.dll",  L"xactengine3_3.dll",  L"xactengine3_4.dll",
    L"xactengine3_5.dll",  L"xactengine3_6.dll",  L"xactengine3_7.dll",
    L"XAPOFX1_0.dll",      L"XAPOFX1_1.dll",      L"XAPOFX1_2.dll",      L"XAPOFX1_3.dll",
    L"XAPOFX1_4.dll",      L"XAPOFX1_5.dll",
    L"XAudio2_0.dll",      L"XAudio2_1.dll",      L"XAudio2_2.dll",      L"XAudio2_3.dll",
    L"XAudio2_4.dll",      L"XAudio2_5.dll",      L"XAudio2_6.dll",      L"XAudio2_7.dll",
    L"xinput1_1.dll",      L"xinput1_2.dll",      L"xinput1_3.dll",      L"xinput9_1_0.dll",
};
// clang-format on

}  // namespace dorv
