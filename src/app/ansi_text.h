#pragma once
// Small text helpers over 8-bit ANSI strings, shared by every subsystem.

#include <cstdint>
#include <string>
#include <string_view>

namespace pelagrim {

/// Upper-cases a to z and the codes 224 to 255; every other byte is kept.
char UpperAnsi(char c);
/// Lower-cases A to Z and the codes 192 to 223; every other byte is kept.
char LowerAnsi(char c);
std::string UpperAnsi(std::string_view text);
std::string LowerAnsi(std::string_view text);
/// Equal after upper-casing both sides.
bool EqualNoCase(std::string_view a, std::string_view b);

/// The part after the last backslash (the whole text when there is none).
std::string_view FileNamePart(std::string_view path);
/// The part up to and including the last backslash ("" when there is none).
std::string_view FolderPart(std::string_view path);
/// The text with a backslash appended unless it already ends in one.
std::string WithBackslash(std::string_view folder);

/// Plain decimal, with a minus sign when negative.
std::string Decimal(std::int64_t value);

}  // namespace pelagrim
