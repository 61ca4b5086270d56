// A stand-in for the drawing application: a strict COM server in this process, which the
// unmodified library finds through CoCreateInstance for as long as the object lives.
#pragma once

#include <memory>

#include "standin/automation.h"
#include "standin/document.h"
#include "standin/object_model.h"

namespace vexo::standin {

class TStandInHost {
 public:
  // Starts without a document. Only one stand-in can run at a time.
  TStandInHost();
  explicit TStandInHost(TDocument document);

  // Objects that a client still holds stay valid, and fail every call as a closed server's do.
  ~TStandInHost();

  // Makes `document` the only open one.
  void Open(TDocument document);
  void CloseDocuments() { Workspace->Documents.clear(); }
  int DocumentCount() const { return static_cast<int>(Workspace->Documents.size()); }

  // The document that was opened, to change or inspect.
  TDocument& Document() { return *Workspace->Documents.at(0); }

  // Invoke calls so far, the failed ones included.
  int CallCount() const { return Server->CallCount; }

  // The same with the look-ups of names: each of them is a trip to another apartment.
  int TripCount() const { return Server->CallCount + Server->LookUpCount; }

  // The references that clients hold on any object, the Application included.
  int LiveReferences() const { return Server->LiveReferences; }

  // Fails one call: the next for 1, the one after it for 2. With 0, none fails.
  void FailCall(int fromNow) { Server->FailingCall = Server->CallCount + fromNow; }

  // From now on answers come in rare but legal forms: values by reference, integers as doubles,
  // doubles as floats where that is exact, objects as IUnknown, arrays that do not start at 0,
  // points as arrays of doubles.
  void AnswerOddly() { Server->AnswersOddly = true; }

 private:
  struct TApartment {
    TApartment();
    ~TApartment();
  };

  TApartment Apartment;
  std::shared_ptr<TServer> Server = std::make_shared<TServer>();
  std::shared_ptr<TWorkspace> Workspace = std::make_shared<TWorkspace>();
  TRegisteredClass Application;
  TRegisteredClass SaveOptions;
};

}  // namespace vexo::standin
