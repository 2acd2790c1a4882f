#pragma once
// The check fixture with catalogue entries of any kind: playable or not,
// loose, archived or moved away.

#include <string>
#include <vector>

#include "checks/check_fixture.h"

namespace pelagrim {

class CatalogueCheckTest : public CheckTest {
 protected:
  template <typename E>
  static E Entry(const std::string& name, const std::string& location, int playable, int source) {
    E e;
    e.FileName = name;
    e.Location = location;
    e.Playable = static_cast<std::int8_t>(playable);
    e.Source = static_cast<std::int8_t>(source);
    return e;
  }
  BmpEntry& Bmp(const std::string& name, const std::string& location = "Skins\\",
                int playable = 1, int source = SourceFolder) {
    return P().St.Catalogue.BmpList.emplace_back(Entry<BmpEntry>(name, location, playable, source));
  }
  /// A description with the skin key the scan gives a playable one.
  CmxEntry& Cmx(const std::string& name, const std::string& location = "Skins\\",
                int playable = 1, int source = SourceFolder) {
    CmxEntry e = Entry<CmxEntry>(name, location, playable, source);
    if (playable == 1) {
      const std::string upper = UpperAnsi(FileNamePart(name));
      e.SkinKey = upper.substr(0, upper[0] == 'C' ? 6 : 9);
    }
    return P().St.Catalogue.CmxList.emplace_back(std::move(e));
  }
  SknEntry& Skn(const std::string& name, const std::string& location = "Skins\\",
                int source = SourceFolder) {
    return P().St.Catalogue.SknList.emplace_back(Entry<SknEntry>(name, location, 1, source));
  }
};

using Texts = std::vector<std::string>;

}  // namespace pelagrim
