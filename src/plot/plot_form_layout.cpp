// The plot dialog's colour list and its position, size and scale fields.
#include <algorithm>

#include "base/scoped_value.h"
#include "platform/locale.h"
#include "plot/plot_form.h"

namespace vexo {

TJobPlacement TMarloFm4::Placement() const {
  return {PositionDX.Value(), PositionDY.Value(), SizeWScale.Value(),
          SizeHScale.Value(), PassC.Value(),      Mirror.Checked()};
}

// The first row stands for the whole job, and each further one for a colour group.
void TMarloFm4::FillColorList() {
  const auto unit = static_cast<TListUnit>(mlUnits.ItemIndex());
  const auto addRow = [&](TColor color, const TCMXRect& rect, std::size_t paths, bool checked) {
    ListColor.AddRow(color,
                     {FloatToStr(ListedSize(rect.Width(), unit)),
                      FloatToStr(ListedSize(rect.Height(), unit)), std::to_wstring(paths)},
                     checked);
  };
  addRow(TListView::NoSwatch, Artwork.SelectionBounds, Artwork.CMXRecords.Sbp.size(), true);
  for (const TCMXColorOneRec& group : Artwork.ColorOrder.Item)
    addRow(group.Color, group.Rect, group.Shape.size(), group.Enable);

  FDrawRect = Artwork.SelectionBounds;
  SetSizeFields(SizeFieldsAt(FDrawRect));
}

void TMarloFm4::ListColorChange(int row) {
  if (!Visible() || HandlersDetached) return;
  {
    const TScopedValue detached(HandlersDetached, true);
    bool allChecked = true;
    for (int groupRow = 1; TCMXColorOneRec & group : Artwork.ColorOrder.Item) {
      if (row == 0) ListColor.SetChecked(groupRow, ListColor.Checked(0));
      group.Enable = ListColor.Checked(groupRow++);
      allChecked = allChecked && group.Enable;
    }
    ListColor.SetChecked(0, allChecked);
  }
  PositionDXChange();
  SetSizeFields(SizeFieldsAt(FDrawRect, SizeWScale.Value(), SizeHScale.Value()));
}

void TMarloFm4::AlignCBChange() {
  FDrawRect = EnabledBounds(Artwork.ColorOrder);
  MoveJob(AlignedPosition(static_cast<TAlignPreset>(AlignCB.ItemIndex()), FDrawRect, Placement(),
                          JobParameters));
}

void TMarloFm4::MoveJob(TPlanePoint<int> positionMm) {
  {
    const TScopedValue detached(HandlersDetached, true);
    PositionDX.SetValue(positionMm.X);
    PositionDY.SetValue(positionMm.Y);
  }
  PositionDXChange();
}

void TMarloFm4::SizeFieldChange(TSizeField changed) {
  if (HandlersDetached) return;
  // Leaving a size field rounds it, which must not resize the job of a user who only tabs through.
  const bool leftSize = (changed == TSizeField::SizeW && !SizeW.Focused()) ||
                        (changed == TSizeField::SizeH && !SizeH.Focused());
  if (leftSize && LastEdited != changed) return;
  LastEdited = changed;

  const TSizeFields fields{SizeW.Value(), SizeH.Value(), SizeWScale.Value(), SizeHScale.Value()};
  const auto proportions = SizeScaleLock.Checked() ? TProportions::Locked : TProportions::Free;
  SetSizeFields(FollowSizeChange(changed, fields, FDrawRect, proportions), changed);
  PositionDXChange();
}

// The field that the user is typing in keeps its text.
void TMarloFm4::SetSizeFields(const TSizeFields& fields, std::optional<TSizeField> except) {
  const TScopedValue detached(HandlersDetached, true);
  if (except != TSizeField::SizeW) SizeW.SetValue(fields.SizeW);
  if (except != TSizeField::SizeH) SizeH.SetValue(fields.SizeH);
  if (except != TSizeField::SizeWScale) SizeWScale.SetValue(fields.SizeWScale);
  if (except != TSizeField::SizeHScale) SizeHScale.SetValue(fields.SizeHScale);
}

}  // namespace vexo
