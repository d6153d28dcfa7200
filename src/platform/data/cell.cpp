/*
 * Packs cells into one string of bytes and reads them back in the order they were added. Each cell
 * starts with a tag, which tells Read whether a payload follows and of what kind. Cells differ in
 * length and there is no index, so a reader walks them from the front, carrying the position from
 * one Read to the next.
 */
#include "platform/data/cell.h"

#include <cstring>

#include "platform/runtime/format.h"

namespace kevo {
namespace {

enum Tag : char { kNull, kZero, kWhole, kZeroReal, kReal, kBlank, kText, kDate };

template <typename Payload>
void Pack(std::string& bytes, Tag tag, Payload payload) {
  char packed[1 + sizeof payload] = {tag};
  std::memcpy(packed + 1, &payload, sizeof payload);
  bytes.append(packed, sizeof packed);
}

template <typename Payload>
Payload Unpack(const std::string& bytes, std::size_t& position) {
  Payload payload;
  std::memcpy(&payload, bytes.data() + position, sizeof payload);
  position += sizeof payload;
  return payload;
}

struct Packer {
  void operator()(Null) const { bytes += kNull; }
  void operator()(Date date) const { Pack(bytes, kDate, date); }
  void operator()(std::int64_t whole) const {
    // Zero is the tag alone. Whole and real zeros have separate tags, so Read gives back the type
    // that was added.
    whole == 0 ? bytes.push_back(kZero) : Pack(bytes, kWhole, whole);
  }
  void operator()(double real) const {
    // Minus zero also equals 0, so it comes back as plain 0.0.
    real == 0 ? bytes.push_back(kZeroReal) : Pack(bytes, kReal, real);
  }
  void operator()(std::string_view text) const {
    if (text.empty()) return bytes.push_back(kBlank);
    // The length goes first, so a text may hold any byte: "abc" takes 1 + 4 + 3 = 8 bytes.
    Pack(bytes, kText, static_cast<std::uint32_t>(text.size()));
    bytes += text;
  }

  std::string& bytes;
};

struct Speller {
  std::string operator()(Null) const { return ""; }
  std::string operator()(Date date) const { return date.Iso(); }
  std::string operator()(const auto& value) const { return Concat(value); }
};

}  // namespace

std::string CellText(const Cell& cell) { return std::visit(Speller(), cell); }

void CellBuffer::Add(const Cell& cell) {
  std::visit(Packer{bytes_}, cell);
  ++size_;
}

void CellBuffer::Add(const CellBuffer& other) {
  bytes_ += other.bytes_;
  size_ += other.size_;
}

Cell CellBuffer::Read(std::size_t& position) const {
  switch (bytes_[position++]) {
    case kZero: return std::int64_t{0};
    case kWhole: return Unpack<std::int64_t>(bytes_, position);
    case kZeroReal: return 0.0;
    case kReal: return Unpack<double>(bytes_, position);
    case kBlank: return std::string_view("");
    case kDate: return Unpack<Date>(bytes_, position);
    case kText: {
      const auto length = Unpack<std::uint32_t>(bytes_, position);
      position += length;
      // The view points into bytes_, so it must not be used after a later Add, which may move the
      // storage.
      return std::string_view(bytes_.data() + position - length, length);
    }
    default: return Null();
  }
}

}  // namespace kevo
