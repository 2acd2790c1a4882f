#pragma once
// Names of the files an export writes.

#include <string>
#include <string_view>

namespace pelagrim {

/// The last part of name after any backslash, slash or colon, so that a
/// name taken from an archive or a skin description (which may read
/// "..\..\x.bmp") can only name a file inside the folder it is written to.
/// Empty when nothing usable is left ("", "." or "..") and for a device
/// name, which Windows would open as the device instead of a file.
std::string ExportFileName(std::string_view name);

/// True for a name Windows takes for a device whatever its extension: CON,
/// PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9 ("prn.bmp", "COM1.skn").
bool IsDeviceName(std::string_view name);

/// text with every occurrence of part removed, letters compared without
/// regard to case.
std::string RemoveEveryNoCase(std::string_view text, std::string_view part);

}  // namespace pelagrim
