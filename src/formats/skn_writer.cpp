#include "formats/skn_writer.h"

#include <cmath>
#include <cstdio>

#include "app/ansi_text.h"
#include "formats/mesh_reader.h"

namespace pelagrim {

std::string SknFloat(float value) {
  // Spelled out so that every C runtime writes the same text.
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  char text[64];
  std::snprintf(text, sizeof text, "%f", static_cast<double>(value));
  return text;
}

namespace {

/// One section of the body: a count, then count rows of width values each.
template <typename WriteValue>
bool ConvertRows(std::string_view data, std::size_t& pos, int width, std::string& out,
                 WriteValue writeValue) {
  std::int32_t count = 0;
  if (!ReadMemoryInt32(data, pos, count)) return false;
  out += Decimal(count) + "\r\n";
  for (std::int32_t row = 0; row < count; ++row) {
    if (data.size() - pos < static_cast<std::size_t>(width) * 4) return false;
    for (int i = 0; i < width; ++i) {
      writeValue(data.data() + pos + 4 * static_cast<std::size_t>(i), out);
      out += i + 1 < width ? " " : "\r\n";
    }
    pos += static_cast<std::size_t>(width) * 4;
  }
  return true;
}

void WriteInt(const char* bytes, std::string& out) { out += Decimal(LittleInt32(bytes)); }
void WriteFloat(const char* bytes, std::string& out) { out += SknFloat(LittleFloat(bytes)); }

/// Blend pairs are stored (first, second) and written second first.
bool ConvertBlends(std::string_view data, std::size_t& pos, std::string& out) {
  std::int32_t count = 0;
  if (!ReadMemoryInt32(data, pos, count)) return false;
  out += Decimal(count) + "\r\n";
  for (std::int32_t row = 0; row < count; ++row) {
    std::int32_t first = 0, second = 0;
    if (!ReadMemoryInt32(data, pos, first) || !ReadMemoryInt32(data, pos, second)) return false;
    out += Decimal(second) + " " + Decimal(first) + "\r\n";
  }
  return true;
}

}  // namespace

bool BmfBodyToSkn(std::string_view data, std::size_t bodyStart, std::string& out) {
  std::size_t pos = bodyStart;
  if (pos > data.size()) return false;
  return ConvertRows(data, pos, 3, out, WriteInt) && ConvertRows(data, pos, 5, out, WriteInt) &&
         ConvertRows(data, pos, 2, out, WriteFloat) && ConvertBlends(data, pos, out) &&
         ConvertRows(data, pos, 6, out, WriteFloat);
}

bool BmfToSkn(std::string_view data, std::string& out) {
  std::vector<std::string> header;
  std::size_t bodyStart = 0;
  const ReadStatus status = ReadBinaryMeshHeader(data, header, bodyStart);
  for (const std::string& line : header) out += line + "\r\n";
  return status == ReadStatus::Ok && BmfBodyToSkn(data, bodyStart, out);
}

bool SknWriter(Program& p, const SknEntry& entry, const std::string& destination) {
  const FormatBuffers& b = p.St.Buffers;
  switch (entry.Source) {
    case SourceFolder: {
      const std::string source = p.St.GameFolder + entry.Location + entry.FileName;
      return p.Os.FileCopy(source, destination, true) == FileResult::Ok;
    }
    case SourceFarText:
      return b.MeshDataPresent && p.Os.WriteNewFile(destination, b.MeshData) == FileResult::Ok;
    case SourceFarBinary: {
      std::string text;
      if (!b.MeshDataPresent || !BmfToSkn(b.MeshData, text)) return false;
      return p.Os.WriteNewFile(destination, text) == FileResult::Ok;
    }
    default:
      return false;
  }
}

}  // namespace pelagrim
