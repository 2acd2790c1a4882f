/*
 * Builds the game's file formats as byte strings entirely in memory: archives, suit and skeleton
 * descriptions in text and binary form, meshes, bitmaps and light files. The binary writers append
 * through small helpers that store 16- and 32-bit integers and float bit patterns little-endian,
 * so each format function is a fixed sequence of appends to one growing string. FarArchive derives
 * directory entries from member sizes and hands them to RawFarArchive, which writes hand-made
 * entries unchecked. SampleMesh builds Mesh values that BmfMesh and SknText serialise section by
 * section in the same order.
 */
#include "samplegame/game_files.h"

#include <cstdio>
#include <cstring>

namespace samplegame {

void AppendLittle32(std::string& out, std::int32_t value) {
  // Converting to unsigned first makes the right shifts well defined for negative values; bytes go
  // lowest first, so 0x01020304 appends 04 03 02 01.
  const auto v = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

namespace {

void PutInt32(std::string& out, std::int32_t value) { AppendLittle32(out, value); }

void PutInt16(std::string& out, std::int32_t value) {
  // Only the low 16 bits survive, so a width of 70000 would be written as 4464.
  const auto v = static_cast<std::uint32_t>(value);
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}

void PutFloat(std::string& out, float value) {
  std::uint32_t bits;
  // memcpy copies the float's bit pattern without pointer punning; 1.0f goes out as 00 00 80 3F.
  std::memcpy(&bits, &value, sizeof bits);
  PutInt32(out, static_cast<std::int32_t>(bits));
}

/// A length byte and the text; texts of 128 bytes and more are not written
/// by this builder except on purpose, through raw bytes.
void PutString(std::string& out, const std::string& text) {
  // Only the low byte of the size is stored, so a 300-byte text gets a length byte of 44 while all
  // 300 bytes still follow.
  out += static_cast<char>(text.size() & 0xFF);
  out += text;
}

std::string Float6(float value) {
  char text[64];
  // "%f" always gives six decimals, so 0.5f becomes "0.500000"; the largest float printed this way
  // needs about 47 characters, within the 64-byte buffer.
  std::snprintf(text, sizeof text, "%f", static_cast<double>(value));
  return text;
}

}  // namespace

std::string FarArchive(const std::vector<FarMemberBytes>& members) {
  std::string data;
  std::vector<RawFarEntry> entries;
  for (const FarMemberBytes& m : members) {
    RawFarEntry e;
    e.Size = e.SecondSize = static_cast<std::int32_t>(m.Bytes.size());
    // Offsets count from the 16-byte header (8-byte signature, version, directory offset), so
    // members of 10 and 5 bytes get offsets 16 and 26, and the directory starts at 31.
    e.Offset = static_cast<std::int32_t>(16 + data.size());
    e.NameLength = static_cast<std::int32_t>(m.Name.size());
    e.Name = m.Name;
    entries.push_back(e);
    data += m.Bytes;
  }
  return RawFarArchive(data, static_cast<std::int32_t>(entries.size()), entries);
}

std::string RawFarArchive(const std::string& data, std::int32_t count,
                          const std::vector<RawFarEntry>& entries,
                          std::optional<std::int32_t> directoryOffset) {
  std::string out = "FAR!byAZ";
  PutInt32(out, 1);
  // The directory begins right after the data, which is where the count is written below.
  const auto realOffset = static_cast<std::int32_t>(16 + data.size());
  PutInt32(out, directoryOffset.value_or(realOffset));
  out += data;
  // count is written as given and need not equal entries.size(); each name is written without a
  // terminator and NameLength as given, so a mismatched length shifts every later entry for a
  // reader.
  PutInt32(out, count);
  for (const RawFarEntry& e : entries) {
    PutInt32(out, e.Size);
    PutInt32(out, e.SecondSize);
    PutInt32(out, e.Offset);
    PutInt32(out, e.NameLength);
    out += e.Name;
  }
  return out;
}

std::vector<std::string> CmxLinesOf(const Suit& suit, const std::string& comment) {
  // Index 7 holds the skin count taken from Skins.size(), so a caller that overwrites lines[7] can
  // make it disagree with the skin lines that follow.
  std::vector<std::string> lines = {comment,
                                    "version 300",
                                    "0",
                                    "1",
                                    suit.Name,
                                    std::to_string(suit.Type),
                                    std::to_string(suit.Unknown),
                                    std::to_string(suit.Skins.size())};
  for (const SuitSkin& skin : suit.Skins) {
    lines.push_back(skin.Bone);
    lines.push_back(skin.Mesh);
    lines.push_back(std::to_string(skin.Value1));
    lines.push_back(std::to_string(skin.Value2));
  }
  lines.push_back("0");
  return lines;
}

std::string CmxText(const Suit& suit, const std::string& comment, const std::string& lineEnd,
                    const std::string& lastLineEnd) {
  const std::vector<std::string> lines = CmxLinesOf(suit, comment);
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    text += lines[i];
    // An empty lastLineEnd leaves the closing "0" unterminated; there are always at least nine
    // lines, so the text is never empty.
    text += i + 1 < lines.size() ? lineEnd : lastLineEnd;
  }
  return text;
}

// Carries the same name, values and skins as the CMX text, with counts as 32-bit integers and
// strings as length-prefixed bytes; the comment and the version line have no counterpart here.
std::string BcfSuit(const Suit& suit) {
  std::string out;
  PutInt32(out, 0);  // skeletons
  PutInt32(out, 1);  // suits
  PutString(out, suit.Name);
  PutInt32(out, suit.Type);
  PutInt32(out, suit.Unknown);
  PutInt32(out, static_cast<std::int32_t>(suit.Skins.size()));
  for (const SuitSkin& skin : suit.Skins) {
    PutString(out, skin.Bone);
    PutString(out, skin.Mesh);
    PutInt32(out, skin.Value1);
    PutInt32(out, skin.Value2);
  }
  PutInt32(out, 0);  // animations
  return out;
}

std::string BcfSkeleton(const std::string& name, const std::vector<SkeletonBone>& bones) {
  std::string out;
  PutInt32(out, 1);  // one skeleton
  PutString(out, name);
  PutInt32(out, static_cast<std::int32_t>(bones.size()));
  for (std::size_t i = 0; i < bones.size(); ++i) {
    PutString(out, bones[i].Name);
    PutString(out, bones[i].Parent);
    PutInt32(out, 0);  // no properties
    // Three floats of 0.25 times (i + k), so bone 2 gets 0.5, 0.75 and 1.0; then 0, 0, 0, 1.
    for (int k = 0; k < 3; ++k) PutFloat(out, 0.25f * static_cast<float>(i + k));
    for (int k = 0; k < 4; ++k) PutFloat(out, k == 3 ? 1.0f : 0.0f);
    PutInt32(out, 1);
    PutInt32(out, 1);
    PutInt32(out, 0);
    PutFloat(out, 1.0f);
  }
  PutInt32(out, 0);  // suits
  PutInt32(out, 0);  // animations
  return out;
}

Mesh SampleMesh(const std::string& name, const std::string& texture,
                const std::vector<std::string>& bones, int seed, int vertices) {
  Mesh m;
  m.Name = name;
  m.Texture = texture;
  m.Bones = bones;
  // Below 3, including the default 0, the count becomes 4, 5 or 6 from seed % 3; seed 5 gives 6.
  if (vertices < 3) vertices = 4 + seed % 3;
  // A strip: n vertices give n - 2 triangles, each sharing two vertices with the one before; 4
  // vertices give {0,1,2} and {1,2,3}.
  for (int i = 0; i + 2 < vertices; ++i) m.Faces.push_back({i, i + 1, i + 2});
  for (std::size_t b = 0; b < bones.size(); ++b) {
    // Binding b starts at vertex 2b wrapped by the vertex count; with 4 vertices bones 0, 1 and 2
    // start at 0, 2 and 0.
    const auto first = static_cast<std::int32_t>(b) * 2 % vertices;
    m.Bindings.push_back({static_cast<std::int32_t>(b), first, 2, -1, 0});
  }
  for (int i = 0; i < vertices; ++i) {
    // A sixteenth step set by i * 7 + seed: seed 0, vertex 1 gives 7/16 = 0.4375 and texture
    // coordinates (0.4375, 0.5625).
    const float f = static_cast<float>((i * 7 + seed) % 16) / 16.0f;
    m.TextureVertices.push_back({f, 1.0f - f});
    m.Vertices.push_back({f, 0.5f * static_cast<float>(i), -f, 0.0f, 1.0f, -0.5f});
  }
  m.Blends.push_back({7, 3});
  // Blends are kept in stored order; SknText writes each pair swapped.
  m.Blends.push_back({seed % 5, vertices - 1});
  return m;
}

namespace {

/// A count, then every value of every row.
template <typename Row, typename Put>
void BinaryRows(std::string& out, const std::vector<Row>& rows, Put put) {
  PutInt32(out, static_cast<std::int32_t>(rows.size()));
  for (const Row& row : rows) {
    // Values of every row are flattened after one count, so two faces give a count of 2 followed
    // by six integers.
    for (auto v : row) put(out, v);
  }
}

}  // namespace

// Sections follow the same order SknText uses: names, bones, faces, bindings, texture vertices,
// blends, vertices.
std::string BmfMesh(const Mesh& mesh) {
  std::string out;
  PutString(out, mesh.Name);
  PutString(out, mesh.Texture);
  PutInt32(out, static_cast<std::int32_t>(mesh.Bones.size()));
  for (const std::string& bone : mesh.Bones) PutString(out, bone);
  BinaryRows(out, mesh.Faces, PutInt32);
  BinaryRows(out, mesh.Bindings, PutInt32);
  BinaryRows(out, mesh.TextureVertices, PutFloat);
  BinaryRows(out, mesh.Blends, PutInt32);
  BinaryRows(out, mesh.Vertices, PutFloat);
  return out;
}

namespace {

template <typename Row, typename Format>
void TextRows(std::string& out, const std::vector<Row>& rows, Format format) {
  // The count line, then one CR LF line per row with values separated by single spaces.
  out += std::to_string(rows.size()) + "\r\n";
  for (const Row& row : rows) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      out += format(row[i]);
      out += i + 1 < row.size() ? " " : "\r\n";
    }
  }
}

}  // namespace

std::string SknText(const Mesh& mesh) {
  std::string out = mesh.Name + "\r\n" + mesh.Texture + "\r\n";
  out += std::to_string(mesh.Bones.size()) + "\r\n";
  for (const std::string& bone : mesh.Bones) out += bone + "\r\n";
  auto integer = [](std::int32_t v) { return std::to_string(v); };
  TextRows(out, mesh.Faces, integer);
  TextRows(out, mesh.Bindings, integer);
  TextRows(out, mesh.TextureVertices, Float6);
  std::vector<std::array<std::int32_t, 2>> reversed;
  // A stored blend {7, 3} is written as "3 7".
  for (const auto& b : mesh.Blends) reversed.push_back({b[1], b[0]});
  TextRows(out, reversed, integer);
  TextRows(out, mesh.Vertices, Float6);
  return out;
}

std::string BmpImage(const Bitmap& bitmap) {
  const bool os2 = bitmap.Kind == BitmapKind::Os2;
  // An 8-bit OS/2 picture always carries 256 three-byte entries; a Windows one carries Colours
  // four-byte entries; 24-bit pictures carry none.
  const int colours = bitmap.BitsPerPixel == 8 ? (os2 ? 256 : bitmap.Colours) : 0;
  const int paletteBytes = colours * (os2 ? 3 : 4);
  const int headerBytes = 14 + (os2 ? 12 : 40);
  // The magnitude serves the size sums, while the Windows header below keeps the signed Height so
  // that a negative value still marks top-down rows.
  const int width = bitmap.Width, height = bitmap.Height < 0 ? -bitmap.Height : bitmap.Height;
  // Rows are padded to a multiple of 4 bytes: 30 pixels at 24 bits make 90 bytes, padded to 92.
  const int rowBytes = (width * bitmap.BitsPerPixel / 8 + 3) / 4 * 4;
  const int fileSize = headerBytes + paletteBytes + rowBytes * height;

  std::string out = "BM";
  // Old OS/2 writers put the header size (26) where the file size belongs.
  PutInt32(out, os2 ? 26 : fileSize);
  PutInt32(out, 0);
  // Offset of the pixel data: a default 32 by 32 8-bit Windows picture with 16 colours gives 54 +
  // 64 = 118.
  PutInt32(out, headerBytes + paletteBytes);
  if (os2) {
    PutInt32(out, 12);
    PutInt16(out, width);
    PutInt16(out, height);
    PutInt16(out, 1);
    PutInt16(out, bitmap.BitsPerPixel);
  } else {
    PutInt32(out, 40);
    PutInt32(out, bitmap.Width);
    PutInt32(out, bitmap.Height);
    PutInt16(out, 1);
    PutInt16(out, bitmap.BitsPerPixel);
    PutInt32(out, 0);  // no compression
    PutInt32(out, rowBytes * height);
    PutInt32(out, 2835);
    PutInt32(out, 2835);
    PutInt32(out, colours);
    PutInt32(out, 0);
  }
  for (int c = 0; c < colours; ++c) {
    // A ramp whose first entry is black, so the bytes where a Windows header
    // keeps its Planes word read 0 in an OS/2 picture.
    const int level = colours > 1 ? c * 255 / (colours - 1) : 0;
    out += static_cast<char>(level);
    out += static_cast<char>(c == 0 ? 0 : (level + bitmap.Seed * 40) & 0xFF);
    out += static_cast<char>(255 - level);
    if (!os2) out += '\0';
  }
  for (int y = 0; y < height; ++y) {
    std::string row(static_cast<std::size_t>(rowBytes), '\0');
    // The loop runs over bytes, not pixels, so padding bytes past the last pixel stay zero.
    for (int x = 0; x < width * bitmap.BitsPerPixel / 8; ++x) {
      // Values change every 4 bytes and rows: seed 0, x 9, y 4 and 16 colours give (2 + 1) % 16 =
      // 3; 24-bit pictures wrap at 256.
      const int value = (x / 4 + y / 4 + bitmap.Seed) % (colours ? colours : 256);
      row[static_cast<std::size_t>(x)] = static_cast<char>(value);
    }
    out += row;
  }
  return out;
}

std::string AmbientLightText(int level) {
  std::string text;
  // Level 5 gives "5\r\n5\r\n5\r\n".
  for (int i = 0; i < 3; ++i) text += std::to_string(level) + "\r\n";
  return text;
}

std::string StandardLightBytes() {
  std::string out;
  // Three integers, six floats, one integer, five floats, one integer, two floats and three
  // integers: 12 + 24 + 4 + 20 + 4 + 8 + 12 = 84 bytes.
  PutInt32(out, 0x4C475450);  // "PTGL"
  PutInt32(out, 1);
  PutInt32(out, 0x4C475451);
  for (float f : {5.5f, 9.0f, 7.25f, -0.5f, -0.5f, -0.70710677f}) PutFloat(out, f);
  PutInt32(out, 2);
  for (float f : {0.9f, 0.9f, 0.85f, 1.0f, 40.0f}) PutFloat(out, f);
  PutInt32(out, 1);
  PutFloat(out, 0.75f);
  PutFloat(out, 60.0f);
  for (int i = 0; i < 3; ++i) PutInt32(out, 0);
  return out;
}

}  // namespace samplegame
