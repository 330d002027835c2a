/* A library that lacks one of the archive engine's entry points. */
#if defined(_WIN32)
#define FAKE_EXPORT __declspec(dllexport) __stdcall
#else
/* Outside Windows only default visibility is added, so the entry points are exported with the
   platform's usual calling convention. */
#define FAKE_EXPORT __attribute__((visibility("default")))
#endif

/* The unsigned constant is cast to int so that the returned value is negative, as a failing result
   code is. */
#define E_NOTIMPL_CODE ((int)0x80004001u)

#if defined(FAKE_CREATE_OBJECT)
/* Compiled only when FAKE_CREATE_OBJECT is defined, so a build without it yields a library lacking
   this entry point; when present it clears the out pointer and always fails. */
FAKE_EXPORT int CreateObject(const void* classId, const void* interfaceId, void** object);
FAKE_EXPORT int CreateObject(const void* classId, const void* interfaceId, void** object) {
  (void)classId;
  (void)interfaceId;
  *object = 0;
  return E_NOTIMPL_CODE;
}
#endif

#if defined(FAKE_GET_HANDLER_PROPERTY)
/* Present only with FAKE_GET_HANDLER_PROPERTY; it leaves value untouched and always fails. */
FAKE_EXPORT int GetHandlerProperty(unsigned propId, void* value);
FAKE_EXPORT int GetHandlerProperty(unsigned propId, void* value) {
  (void)propId;
  (void)value;
  return E_NOTIMPL_CODE;
}
#endif
