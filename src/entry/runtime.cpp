// The compiler's runtime is linked in, and behaves as if it had the process to itself and stayed to
// its end. This makes up for that, without touching the runtime's own data.
#include <windows.h>

namespace __gnu_cxx {
void __freeres() noexcept;  // frees the reserve for exceptions that are thrown when memory is out
}

namespace vexo {
namespace {

// The runtime takes a thread-local slot when it first needs one, and never frees it. A process has
// only 1,088, so the runtime's import of TlsAlloc is answered here, where the slot can be noted.
DWORD runtimeSlot = TLS_OUT_OF_INDEXES;

DWORD WINAPI AllocateRuntimeSlot() {
  const FARPROC tlsAlloc = GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "TlsAlloc");
  return runtimeSlot = static_cast<DWORD>(tlsAlloc());
}

struct TRuntimeResources {
  ~TRuntimeResources() {
    __gnu_cxx::__freeres();
    if (runtimeSlot != TLS_OUT_OF_INDEXES) TlsFree(runtimeSlot);
  }
};

// The lowest priority is the first to be built and the last to be destroyed.
[[gnu::init_priority(101)]] const TRuntimeResources resources;

}  // namespace

#ifdef _WIN64

DWORD(WINAPI* TlsAllocImport)() asm("__imp_TlsAlloc") = AllocateRuntimeSlot;

#else

DWORD(WINAPI* TlsAllocImport)() asm("__imp__TlsAlloc@0") = AllocateRuntimeSlot;

extern "C" {
extern const char UnwindTables[] asm("\".startof..eh_frame\"");  // a symbol that the linker makes
const void* _Unwind_Find_FDE(void* code, void* bases);
void __register_frame_info(const void* tables, void* entry);
void* __deregister_frame_info(const void* tables);
}

namespace {

// If another plug-in has loaded libgcc_s_dw2-1.dll, the start-up code registers the unwind tables
// with that. The unwinder that is linked in would then abort at the first exception.
class TUnwindRegistration {
 public:
  TUnwindRegistration() {
    void* bases[3];
    Registered = !_Unwind_Find_FDE(reinterpret_cast<void*>(AllocateRuntimeSlot), bases);
    if (Registered) __register_frame_info(UnwindTables, Entry);
  }

  ~TUnwindRegistration() {
    if (Registered) __deregister_frame_info(UnwindTables);
  }

 private:
  bool Registered;
  void* Entry[16];  // the unwinder's to fill; it needs half of this
};

[[gnu::init_priority(102)]] TUnwindRegistration registration;

}  // namespace

#endif

}  // namespace vexo
