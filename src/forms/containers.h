// Controls that hold other controls, or separate them.
#pragma once

#include "forms/control.h"

namespace vexo {

enum class TBorder { None, Lowered };

class TPanel : public TControl {
 public:
  TPanel(TControl& parent, std::wstring name, TBounds bounds, TBorder border = TBorder::None);
  std::wstring_view ClassName() const override { return L"TPanel"; }
};

class TGroupBox final : public TCaptionControl {
 public:
  TGroupBox(TControl& parent, std::wstring name, TBounds bounds, const std::wstring& caption);
  std::wstring_view ClassName() const override { return L"TGroupBox"; }

 private:
  LRESULT HandleMessage(const TMessage& message) override;
};

// An etched line.
class TBevel final : public TControl {
 public:
  TBevel(TControl& parent, std::wstring name, TBounds bounds);
  std::wstring_view ClassName() const override { return L"TBevel"; }
};

// Its children are its tab sheets; it opens on the first.
class TPageControl final : public TControl {
 public:
  TPageControl(TControl& parent, std::wstring name, TBounds bounds);
  std::wstring_view ClassName() const override { return L"TPageControl"; }

 private:
  friend class TTabSheet;

  TBounds AddTab();
  void HandleNotification(const NMHDR& header) override;
};

class TTabSheet final : public TCaptionControl {
 public:
  TTabSheet(TPageControl& pages, std::wstring name, const std::wstring& caption);
  std::wstring_view ClassName() const override { return L"TTabSheet"; }

  void SetCaption(const std::wstring& caption) override;

 private:
  std::size_t Index;
};

// Scrolls its one child up and down.
class TScrollBox final : public TControl {
 public:
  TScrollBox(TControl& parent, std::wstring name, TBounds bounds);
  std::wstring_view ClassName() const override { return L"TScrollBox"; }

  // The position is brought into the range that the child's height leaves.
  void ScrollTo(int position);
  void ScrollByWheel(int wheelDelta);

 private:
  LRESULT HandleMessage(const TMessage& message) override;
  int RequestedPosition(int request) const;
};

}  // namespace vexo
