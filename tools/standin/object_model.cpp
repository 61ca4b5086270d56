#include "standin/object_model.h"

#include <algorithm>
#include <array>
#include <utility>

#include "standin/saved_file.h"

namespace vexo::standin {
namespace {

constexpr std::array NewDocumentSettings{1, 100, 100, 1, 1, 1, 1};
constexpr int PlainTextFormat = 8;
constexpr int DiscardChanges = 2;

// Objects look their value up at every call, since the lists that hold it may have grown.
template <class T>
using TFind = std::function<T&()>;

template <class T>
TFind<T> ElementOf(const TFind<std::vector<T>>& list, std::size_t index) {
  return [=]() -> T& { return list().at(index); };
}

template <class TOwner, class T>
TFind<T> FieldOf(const TFind<TOwner>& owner, T TOwner::*field) {
  return [=]() -> T& { return owner().*field; };
}

template <class T>
TFind<T> Append(const TFind<std::vector<T>>& list, T element) {
  list().push_back(std::move(element));
  return ElementOf(list, list().size() - 1);
}

void Require(bool condition) {
  if (!condition) throw TRefusal(E_INVALIDARG);
}

TValue PointValue(double xMm, double yMm) { return TNodeSimple{ToPoints(xMm), ToPoints(yMm)}; }

template <class T>
TObject CollectionObject(TFind<std::vector<T>> list, TObject (*objectOf)(TFind<T>)) {
  return [=](const TCall& call) -> TValue {
    const int count = static_cast<int>(list().size());
    if (call.Gets("Count")) return count;
    if (call.Runs("Add")) return objectOf(Append(list, T{}));
    if (!call.Runs("Item", 1)) return call.Unknown();
    const int number = call.Integer(0);
    if (number < 1 || number > count) throw TRefusal(DISP_E_BADINDEX);
    return objectOf(ElementOf(list, number - 1));
  };
}

TValue AnswerCoordinates(const TCall& call, double& xMm, double& yMm) {
  if (call.Gets(call.Member())) return PointValue(xMm, yMm);
  if (!call.Puts(call.Member())) return call.Unknown();
  const TNodeSimple points = call.Pair(0);
  xMm = points.X * PointsToMM;
  yMm = points.Y * PointsToMM;
  return {};
}

TObject PathPointObject(TFind<TBezierNodeData> find) {
  return [=](const TCall& call) -> TValue {
    TBezierNodeData& point = find();
    if (call.Member() == "Anchor") return AnswerCoordinates(call, point.X, point.Y);
    if (call.Member() == "LeftDirection") return AnswerCoordinates(call, point.plx, point.ply);
    if (call.Member() == "RightDirection") return AnswerCoordinates(call, point.prx, point.pry);
    return call.Unknown();
  };
}

TObject ColorObject(const TPaint& paint) {
  return [=](const TCall& call) -> TValue {
    if (const auto* rgb = std::get_if<TRgb>(&paint)) {
      if (call.Gets("Red")) return rgb->Red;
      if (call.Gets("Green")) return rgb->Green;
      if (call.Gets("Blue")) return rgb->Blue;
    } else if (const auto* cmyk = std::get_if<TCmyk>(&paint)) {
      if (call.Gets("Cyan")) return cmyk->Cyan;
      if (call.Gets("Magenta")) return cmyk->Magenta;
      if (call.Gets("Yellow")) return cmyk->Yellow;
      if (call.Gets("Black")) return cmyk->Black;
    }
    return call.Unknown();
  };
}

bool IsPainted(const TPaint& paint) { return !std::holds_alternative<std::monostate>(paint); }

// Only a path is sure to know about paint.
TValue AnswerPaint(const TCall& call, const TItem& item) {
  if (item.Kind == PathKind || IsPainted(item.Fill) || IsPainted(item.Stroke)) {
    if (call.Gets("Filled")) return IsPainted(item.Fill);
    if (call.Gets("Stroked")) return IsPainted(item.Stroke);
    if (call.Gets("FillColor")) return ColorObject(item.Fill);
    if (call.Gets("StrokeColor")) return ColorObject(item.Stroke);
  }
  return call.Unknown();
}

TObject PageItemObject(TFind<TItem> find) {
  return [=](const TCall& call) -> TValue {
    const TItem& item = find();
    if (call.Member() == item.Refuses) throw std::runtime_error("The item cannot answer.");

    const TBoundRect box = item.Box.IsEmpty() ? TBoundRect{} : item.Box;
    if (call.Gets("PageItemType")) return item.Kind;
    if (call.Gets("Position")) return PointValue(box.Left, box.Top);
    if (call.Gets("Width")) return ToPoints(box.Width());
    if (call.Gets("Height")) return ToPoints(box.Height());

    const auto members = [&] {
      return CollectionObject(FieldOf(find, &TItem::Members), PageItemObject);
    };
    if (item.Kind == PathKind) {
      if (call.Gets("Closed")) return item.Closed;
      if (call.Gets("Length")) return ToPoints(PathLengthMm(item));
      if (call.Gets("PathPoints"))
        return CollectionObject(FieldOf(find, &TItem::Points), PathPointObject);
    } else if (item.Kind == CompoundPathKind) {
      if (call.Gets("PathItems")) return members();
    } else if (item.Kind == GroupKind) {
      if (call.Gets("PageItems")) return members();
      if (call.Gets("Clipped")) return item.Clipped;
    }
    return AnswerPaint(call, item);
  };
}

// A collection of the layer, whose one method adds an item of its kind.
TObject NewItemsObject(const TFind<std::vector<TItem>>& added, std::string_view method, int kind) {
  return [=](const TCall& call) -> TValue {
    if (call.Runs(method)) return PageItemObject(Append(added, TItem{.Kind = kind}));
    return call.Unknown();
  };
}

TObject LayerObject(const TFind<std::vector<TItem>>& added) {
  return [=](const TCall& call) -> TValue {
    if (call.Gets("caPA")) return NewItemsObject(added, "caPc", PathKind);
    if (call.Gets("caCP")) return NewItemsObject(added, "caCc", CompoundPathKind);
    return call.Unknown();
  };
}

TValue SelectionValue(const TFind<std::vector<TItem>>& selection) {
  if (selection().empty()) return {};
  std::vector<TValue> items;
  for (std::size_t i = 0; i < selection().size(); ++i)
    items.emplace_back(PageItemObject(ElementOf(selection, i)));
  return items;
}

struct TSaveOptions {
  TValue operator()(const TCall& call) const {
    if (!call.Puts("pICp")) return call.Unknown();
    *Format = call.Integer(0);
    return {};
  }

  std::shared_ptr<int> Format = std::make_shared<int>();
};

void SaveAs(const TCall& call, const TDocument& document) {
  const auto* options = call.Object(1).target<TSaveOptions>();
  Require(options && *options->Format == PlainTextFormat);
  SaveItems(document.Selection, call.Text(0));
}

TObject DocumentObject(const std::shared_ptr<TWorkspace>& workspace,
                       const std::shared_ptr<TDocument>& document) {
  const TFind<TDocument> find = [weak = std::weak_ptr(document)]() -> TDocument& {
    if (weak.expired()) throw std::runtime_error("The document is closed.");
    return *weak.lock();
  };
  return [workspace, find](const TCall& call) -> TValue {
    TDocument& self = find();
    if (call.Gets("sele")) return SelectionValue(FieldOf(find, &TDocument::Selection));
    if (call.Gets("aiFS")) return self.FullName.empty() ? TValue{} : self.FullName;
    if (call.Gets("aiCL")) return LayerObject(FieldOf(find, &TDocument::Added));
    if (call.Gets("xxPO")) return PointValue(0, 0);

    const auto isSelf = [&](const auto& open) { return open.get() == &self; };
    if (call.Runs("actv")) {
      std::ranges::stable_partition(workspace->Documents, std::not_fn(isSelf));
    } else if (call.Runs("copy")) {
      workspace->Clipboard = self.Selection;
    } else if (call.Runs("past")) {
      self.Selection = workspace->Clipboard;
    } else if (call.Runs("SVAS", 2)) {
      SaveAs(call, self);
    } else if (call.Runs("clos", 1)) {
      Require(call.Integer(0) == DiscardChanges);
      std::erase_if(workspace->Documents, isSelf);
    } else {
      return call.Unknown();
    }
    return {};
  };
}

TObject DocumentsObject(const std::shared_ptr<TWorkspace>& workspace) {
  return [=](const TCall& call) -> TValue {
    if (!call.Runs("docu", NewDocumentSettings.size())) return call.Unknown();
    for (UINT i = 0; i < NewDocumentSettings.size(); ++i)
      Require(call.Integer(i) == NewDocumentSettings[i]);
    return DocumentObject(workspace,
                          workspace->Documents.emplace_back(std::make_shared<TDocument>()));
  };
}

}  // namespace

TObject ApplicationObject(std::shared_ptr<TWorkspace> workspace) {
  return [=](const TCall& call) -> TValue {
    if (call.Gets("docu")) return DocumentsObject(workspace);
    if (!call.Gets("aiAD")) return call.Unknown();
    if (workspace->Documents.empty()) throw std::runtime_error("There is no document.");
    return DocumentObject(workspace, workspace->Documents.back());
  };
}

TObject SaveOptionsObject() { return TSaveOptions(); }

}  // namespace vexo::standin
