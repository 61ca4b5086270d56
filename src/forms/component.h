// The component tree, and the small interfaces through which localisation and settings walk it.
#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vexo {

// A handler that may be empty; firing an empty one does nothing.
template <class... TArguments>
class TEvent {
 public:
  TEvent() = default;
  TEvent(std::invocable<TArguments...> auto handler) : Handler(std::move(handler)) {}

  void operator()(TArguments... arguments) const {
    // The copy keeps the handler alive while it detaches or replaces itself.
    if (const auto handler = Handler) handler(arguments...);
  }

 private:
  std::function<void(TArguments...)> Handler;
};

using TTextRewriter = std::function<std::wstring(const std::wstring&)>;

// Components are members of their form, which makes a dialog's class a table of its controls.
// Each one lists itself with its owner for as long as it lives.
class TComponent {
 public:
  TComponent(TComponent* owner, std::wstring name);
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;
  virtual ~TComponent();

  // The name under which language and settings files know this kind of component.
  virtual std::wstring_view ClassName() const = 0;

  // Replaces every text that the component shows.
  virtual void RewriteTexts(const TTextRewriter&) {}

  TComponent* const Owner;
  const std::wstring Name;
  std::vector<TComponent*> Components;

 protected:
  // Another component of the owner is going. Overrides pass this on, to those that they own.
  virtual void Notification(const TComponent& removed);
};

struct THasCaption {
  virtual std::wstring Caption() const = 0;
  virtual void SetCaption(const std::wstring& caption) = 0;

 protected:
  ~THasCaption() = default;
};

// A row of texts: list items, tree nodes, column headings, tool buttons, menu items.
struct THasItems {
  virtual std::vector<std::wstring> Items() const = 0;
  virtual void SetItem(int index, const std::wstring& text) = 0;
  virtual THasItems* SubItems(int) { return nullptr; }

 protected:
  ~THasItems() = default;
};

// The items are the nodes of a tree, of all levels, in the order in which it lists them.
struct THasTreeNodes : THasItems {
 protected:
  ~THasTreeNodes() = default;
};

struct THasChecked {
  virtual bool Checked() const = 0;
  virtual void SetChecked(bool checked) = 0;

 protected:
  ~THasChecked() = default;
};

struct THasItemIndex {
  virtual int ItemCount() const = 0;
  virtual int ItemIndex() const = 0;  // -1 when nothing is selected
  virtual void SetItemIndex(int index) = 0;

 protected:
  ~THasItemIndex() = default;
};

// What an open or save dialog remembers.
struct THasFolder {
  std::wstring FileName;
  std::wstring InitialDir;
};

}  // namespace vexo
