#include "standin/standin_host.h"

#include <utility>

namespace vexo::standin {
namespace {

// Spelt out apart from the library's own constants, so that a slip in either shows.
constexpr const wchar_t* ApplicationClass = L"{63755935-C25A-42DF-87A1-51F144A0C216}";
constexpr const wchar_t* ApplicationInterface = L"{95CD20AA-AD72-11D3-B086-0010A4F5C335}";
constexpr const wchar_t* SaveOptionsClass = L"{D4564503-C02D-428B-8390-85CF1C054E59}";

GUID ToGuid(const wchar_t* text) {
  GUID guid{};
  IIDFromString(text, &guid);
  return guid;
}

}  // namespace

TStandInHost::TApartment::TApartment() {
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
    throw std::runtime_error("The stand-in needs a single-threaded apartment.");
}

TStandInHost::TApartment::~TApartment() { CoUninitialize(); }

TStandInHost::TStandInHost()
    : Application(ToGuid(ApplicationClass), ToGuid(ApplicationInterface), Server,
                  [this] { return ApplicationObject(Workspace); }),
      SaveOptions(ToGuid(SaveOptionsClass), IID_IDispatch, Server, SaveOptionsObject) {}

TStandInHost::TStandInHost(TDocument document) : TStandInHost() { Open(std::move(document)); }

TStandInHost::~TStandInHost() { Server->Running = false; }

void TStandInHost::Open(TDocument document) {
  Workspace->Documents = {std::make_shared<TDocument>(std::move(document))};
}

}  // namespace vexo::standin
