/*
 * Plays scripted answers to the modal dialogs that a command opens. Respond starts a thread timer
 * and runs the command; the dialogs' own message loops then dispatch Tick, which hands each free
 * window to the action. Drive adds a list of cues and a time limit. It all happens on one thread,
 * so responses nest instead of overlapping.
 */
#include "driver/driver.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <stdexcept>

#include "base/scoped_value.h"
#include "platform/encoding.h"

namespace vexo::driver {
namespace {

constexpr UINT TickMs = 10;
constexpr ULONGLONG PatienceMs = 60000;

struct TPlay {
  const TAction& Respond;
  std::vector<HWND> Busy;
  std::exception_ptr Failure;
};

TPlay* play = nullptr;  // a thread timer's callback takes no context

// After a failed action every window is closed, so that the command ends and the failure shows.
void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) noexcept {
  for (const TWindow& window : OpenWindows()) {
    if (!window.Enabled() || std::count(play->Busy.begin(), play->Busy.end(), window.Handle))
      continue;
    if (play->Failure) {
      PostMessageW(window.Handle, WM_CLOSE, 0, 0);
      continue;
    }
    play->Busy.push_back(window.Handle);
    try {
      play->Respond(window);
    } catch (...) {
      // An exception cannot leave this callback, so it waits here until the command has returned
      // and Respond throws it again.
      play->Failure = std::current_exception();
    }
    play->Busy.pop_back();
  }
}

}  // namespace

void Respond(const std::function<void()>& command, const TAction& respond) {
  TPlay current{respond};
  const TScopedValue active(play, &current);
  // Declared last, so that the timer is killed while `active` and `current` still stand.
  const struct TTicker {
    UINT_PTR Id = SetTimer(nullptr, 0, TickMs, Tick);
    ~TTicker() { KillTimer(nullptr, Id); }
  } ticker;
  command();
  if (current.Failure) std::rethrow_exception(current.Failure);
}

void Drive(const std::function<void()>& command, const std::vector<TStep>& steps) {
  auto next = steps.begin();
  ULONGLONG deadline = GetTickCount64() + PatienceMs;
  Respond(command, [&](TWindow window) {
    // The step counts as taken before its action runs, because a dialog that the action opens
    // ticks from inside it and must meet the next cue.
    if (next != steps.end() && window.Shows(next->Cue)) {
      (next++)->Action(window);
      deadline = GetTickCount64() + PatienceMs;
    } else if (GetTickCount64() > deadline) {
      throw std::runtime_error(Encode(L"Stuck at " + window.AllTexts(), CP_UTF8));
    }
  });
  if (next != steps.end())
    throw std::runtime_error(Encode(L"No window showed \"" + next->Cue + L'"', CP_UTF8));
}

}  // namespace vexo::driver
