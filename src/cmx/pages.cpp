/*
 * Follows the instructions of each page and hands the figures among them to the consumer. A page
 * is read in two passes: the first lists the instructions, following jumps and claiming their
 * bytes, and the second reads the bodies in that order. The transform is state between
 * instructions: it applies to the figures after it until it is replaced, switched off or the page
 * ends. The claimed bytes are shared by all pages, so two pages cannot lead through the same
 * instruction.
 */
#include "cmx/pages.h"

#include <algorithm>
#include <cstdlib>

#include "base/failure.h"

namespace vexo {
namespace {

enum class TCode { PolyCurve = 67, Rectangle = 68, Transform = 94, TransformOff = 95, Jump = 111 };

struct TInstruction {
  TCode Code;
  TFileOffset Body;
  TFileOffset End;
};

TInstruction ReadInstructionHead(TCMXReader& reader) {
  constexpr int LongSizeSize = 4;
  const TFileOffset start = reader.Position();
  const int shortSize = reader.ReadInt16();
  // A negative short size means that the real size follows in 32 bits.
  const TFileOffset size = shortSize < 0 ? reader.ReadInt32() : shortSize;
  const auto code = static_cast<TCode>(std::abs(reader.ReadInt16()));

  // A long size counts its own field only in the instructions whose body is read.
  const bool hasBody =
      code == TCode::PolyCurve || code == TCode::Rectangle || code == TCode::Transform;
  // For a start of 1000 and a long size of 200, a polycurve ends at 1200, but an instruction whose
  // body is not read ends at 1204.
  return {code, reader.Position(), start + size + (shortSize < 0 && !hasBody ? LongSizeSize : 0)};
}

TCMXMatrix ReadCMXTransform(TCMXReader reader) {
  constexpr int IdentityMatrix = 1;
  reader.EnterTag();
  return reader.ReadInt16() > IdentityMatrix ? reader.ReadMatrix() : TCMXMatrix{};
}

class TPageReader {
 public:
  TPageReader(const TCMXReader& file, const TCMXTables& tables, const TCMXConsumer& consumer)
      : File(file), Context{tables}, Consumer(consumer), Claimed(file.Size()) {}

  void ReadCMXPage(TFileOffset offset) {
    std::vector<TInstruction> instructions;
    // A listing that breaks off keeps the instructions found so far. They are handled first, and
    // the error is thrown after them.
    const bool whole = Attempt([&] { ListInstructions(File.At(offset), instructions); });

    ResetCMXTransform();
    double done = 0;
    for (const TInstruction& instruction : instructions) {
      // A failure costs just this instruction; a transform that cannot be read leaves the previous
      // one in force. OnProgress is called outside Attempt, so an exception from it ends the
      // reading.
      Attempt([&] { Handle(instruction); });
      if (Consumer.OnProgress) Consumer.OnProgress(++done / instructions.size());
    }
    if (!whole) throw TCMXError("A page of the metafile cannot be followed to its end.");
  }

 private:
  void ListInstructions(TCMXReader reader, std::vector<TInstruction>& instructions) {
    const TFileOffset pageEnd = reader.EnterChunk();
    while (reader.Position() < pageEnd) {
      const TFileOffset start = reader.Position();
      const TInstruction instruction = ReadInstructionHead(reader);
      if (instruction.Code == TCode::Jump) {
        reader.EnterTag();
        const TFileOffset target = reader.ReadInt32();
        // A jump claims its own bytes up to the target field, not up to its End. Without this
        // claim, jumps that lead to each other would never stop.
        Claim(start, reader.Position());
        reader.Seek(target);
      } else {
        Claim(start, instruction.End);
        reader.Seek(instruction.End);
      }
      instructions.push_back(instruction);
    }
  }

  void Claim(TFileOffset start, TFileOffset end) {
    // A size of zero or less would keep the walk in place or send it back. The upper bound keeps
    // the iterators below within Claimed.
    if (end <= start || end > File.Size()) throw TCMXError("An instruction has a wrong size.");
    const auto first = Claimed.begin() + static_cast<std::ptrdiff_t>(start);
    const auto last = Claimed.begin() + static_cast<std::ptrdiff_t>(end);
    if (std::find(first, last, true) != last) throw TCMXError("An instruction is reached twice.");
    std::fill(first, last, true);
  }

  void Handle(const TInstruction& instruction) {
    // Until cuts the bytes but keeps offsets counted from the start of the file, so Body remains
    // valid as a position.
    const TCMXReader body = File.At(instruction.Body).Until(instruction.End);
    switch (instruction.Code) {
      case TCode::PolyCurve:
        return Consumer.OnPolyCurve(ReadCMXPolyCurve(body, Context));
      case TCode::Rectangle:
        return Consumer.OnRectangle(ReadCMXRectangle(body, Context));
      case TCode::Transform:
        Context.Transform = ReadCMXTransform(body);
        return;
      case TCode::TransformOff:
        return ResetCMXTransform();
      default:
        return;
    }
  }

  void ResetCMXTransform() { Context.Transform = {}; }

  TCMXReader File;
  TCMXContext Context;
  const TCMXConsumer& Consumer;
  std::vector<bool> Claimed;  // the bytes of the instructions met so far
};

}  // namespace

void ReadCMXPages(const TCMXReader& file, const TCMXTables& tables, const TCMXConsumer& consumer) {
  TPageReader reader(file, tables, consumer);
  for (const TFileOffset page : tables.Pages) reader.ReadCMXPage(page);
}

}  // namespace vexo
