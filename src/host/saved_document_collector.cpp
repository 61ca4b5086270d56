/*
 * Collects artwork by way of a file: the selection is copied into a new document, which is saved
 * as text, closed again and then parsed. The parser works on a copy of the caller's data that
 * replaces the original only when it is done.
 */
#include "base/failure.h"
#include "host/begin_collection.h"
#include "host/collectors.h"
#include "host/core/ai_parser.h"
#include "platform/files.h"

namespace vexo {
namespace {

constexpr const wchar_t* TempAiFile = L"C:\\Vexo\\temp\\temp.ai";

constexpr CLSID SaveOptionsClass{
    0xD4564503, 0xC02D, 0x428B, {0x83, 0x90, 0x85, 0xCF, 0x1C, 0x05, 0x4E, 0x59}};

// Property and method share one code. They are asked of different objects, and Get and Call send
// different flags.
constexpr TMember DocumentsProperty = MemberCode("docu");
constexpr TMember AddDocumentMethod = MemberCode("docu");
constexpr TMember CopyMethod = MemberCode("copy");
constexpr TMember PasteMethod = MemberCode("past");
constexpr TMember SaveAsMethod = MemberCode("SVAS");
constexpr TMember CloseMethod = MemberCode("clos");
constexpr TMember FormatProperty = MemberCode("pICp");

constexpr int PlainTextFormat = 8;
constexpr int DiscardChanges = 2;

void PasteAndSave(const TDispatch& document) {
  document.Run(PasteMethod);
  const TDispatch saveOptions = TDispatch::Create(SaveOptionsClass);
  saveOptions.Put(FormatProperty, PlainTextFormat);
  document.Run(SaveAsMethod, {TempAiFile, saveOptions});
}

void SaveCopyOfSelection(const THostLink& host) {
  // The copy is taken while the user's document is still the active one, before another is added.
  host.ActiveDocument().Run(CopyMethod);
  const TDispatch documents = host.HostApp().Get(DocumentsProperty).ToObject();
  const TDispatch copy = documents.Call(AddDocumentMethod, {1, 100, 100, 1, 1, 1, 1}).ToObject();
  const auto close = [&] { copy.Run(CloseMethod, {DiscardChanges}); };
  try {
    PasteAndSave(copy);
    // If this throws, the handler tries to close once more and then passes the failure on.
    close();
  } catch (const std::exception&) {
    Attempt(close);  // or the user would be left working in the copy
    throw;
  }
}

}  // namespace

void CollectViaTempAiFile(THostLink& host, TShapeData& data, const TCollectorOptions& options,
                          const TCollectorFeedback& feedback) {
  if (!BeginCollection(host, data, options, feedback)) return;
  SaveCopyOfSelection(host);
  LoadAiFile(TempAiFile, data, feedback);
}

void LoadAiFile(const std::wstring& fileName, TShapeData& data,
                const TCollectorFeedback& feedback) {
  // A file that isn't there is reported by message only, and `data` stays as it was.
  if (!FileExists(fileName)) return feedback.OnMessage(L"Ошибка открытия файла");
  // ParseAiFile appends, so it starts from the present shapes; an exception from it leaves `data`
  // unchanged.
  TShapeData loaded = data;
  ParseAiFile(ReadWholeFile(fileName), loaded, feedback.OnProgress);
  data = std::move(loaded);
}

}  // namespace vexo
