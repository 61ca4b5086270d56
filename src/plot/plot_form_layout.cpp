// The plot dialog's colour list and its position, size and scale fields.
#include <algorithm>

#include "base/scoped_value.h"
#include "platform/locale.h"
#include "plot/plot_form.h"

namespace vexo {

// The values are matched by position, so their order has to follow the fields of TJobPlacement.
TJobPlacement TMarloFm4::Placement() const {
  return {PositionDX.Value(), PositionDY.Value(), SizeWScale.Value(),
          SizeHScale.Value(), PassC.Value(),      Mirror.Checked()};
}

// With the axes on which the job will be cut. The crop marks count whether or not they are saved.
TParameters TMarloFm4::PlacedParameters() const {
  TParameters parameters = JobParameters;
  parameters.CropMark = static_cast<TCropMark>(CropMarkCB.ItemIndex());
  return WithCropMarkAxes(parameters);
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

  // The groups arrive with their own Enable flags, so the bounds of what is cut may be smaller
  // than the first row shows.
  MeasureJob();
}

void TMarloFm4::MeasureJob() {
  FDrawRect = EnabledBounds(Artwork.ColorOrder);
  ShowJobSize();
}

void TMarloFm4::ShowJobSize() {
  // At 150 percent, a job 200 mm wide is shown as 300 mm.
  SetSizeFields(SizeFieldsAt(FDrawRect, SizeWScale.Value(), SizeHScale.Value()));
}

void TMarloFm4::ListColorChange(int row) {
  // Ticks set while the list is being filled, or by the loop below, are not the user's.
  if (!Visible() || HandlersDetached) return;
  {
    const TScopedValue detached(HandlersDetached, true);
    bool allChecked = true;
    // Starts at 1 to skip the row for the whole job. Clicking row 0 first copies its tick to each
    // group. Clearing one group of three leaves the other two enabled and clears row 0.
    for (int groupRow = 1; TCMXColorOneRec & group : Artwork.ColorOrder.Item) {
      if (row == 0) ListColor.SetChecked(groupRow, ListColor.Checked(0));
      group.Enable = ListColor.Checked(groupRow++);
      allChecked = allChecked && group.Enable;
    }
    ListColor.SetChecked(0, allChecked);
  }
  // Stands outside the block so that the handlers are attached again. Inside it, PositionDXChange
  // would return without drawing.
  MeasureJob();
  PositionDXChange();
}

void TMarloFm4::AlignCBChange() {
  // Aligns the scaled job by the bounds of the enabled groups, so disabled colours do not affect
  // the position.
  MoveJob(AlignedPosition(static_cast<TAlignPreset>(AlignCB.ItemIndex()), FDrawRect, Placement(),
                          PlacedParameters()));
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
  const TSizeFields fields{SizeW.Value(), SizeH.Value(), SizeWScale.Value(), SizeHScale.Value()};
  const auto proportions = SizeScaleLock.Checked() ? TProportions::Locked : TProportions::Free;
  // FollowSizeChange works out the other fields from the changed one, and the lock decides whether
  // the second axis follows.
  SetSizeFields(FollowSizeChange(changed, fields, FDrawRect, proportions), changed);
  PositionDXChange();
}

// The field that the user is typing in keeps its text.
void TMarloFm4::SetSizeFields(const TSizeFields& fields, std::optional<TSizeField> except) {
  // Without this, each SetValue below could call SizeFieldChange again and start another round of
  // recalculation.
  const TScopedValue detached(HandlersDetached, true);
  // An empty optional is unequal to every field, so the default writes them all.
  if (except != TSizeField::SizeW) SizeW.SetValue(fields.SizeW);
  if (except != TSizeField::SizeH) SizeH.SetValue(fields.SizeH);
  if (except != TSizeField::SizeWScale) SizeWScale.SetValue(fields.SizeWScale);
  if (except != TSizeField::SizeHScale) SizeHScale.SetValue(fields.SizeHScale);
}

}  // namespace vexo
