// Writes seed inputs for the fuzz targets from the sample game builder's
// standard and hostile trees: whole archives, and members and loose files
// sorted by the target that reads them.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "formats/far_archive.h"
#include "samplegame/sample_game.h"

namespace fs = std::filesystem;

namespace {

// Inputs larger than 64 KiB are not written as seeds.
constexpr std::size_t kMaxSeed = 64 * 1024;

// Returns the lower-cased text after the last dot, or an empty string when there is no dot:
// "Skin.CMX" gives "cmx".
std::string Extension(std::string_view name) {
  const auto dot = name.rfind('.');
  std::string ext(dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1));
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext;
}

// Maps an extension to the fuzz target folders that receive it, so one input can seed two targets.
// Extensions not listed here are dropped.
const std::map<std::string, std::vector<std::string>> kTargets = {
    {"far", {"fuzz_far_directory"}},
    {"bcf", {"fuzz_bcf_decoder"}},
    {"cmx", {"fuzz_cmx_text", "fuzz_memory_readers"}},
    {"skn", {"fuzz_mesh_header", "fuzz_memory_readers"}},
    {"bmf", {"fuzz_mesh_header", "fuzz_bmf_to_skn"}},
};

// Shared by every target, so seed file names never repeat within one run. It counts files written,
// and an input sent to two targets counts twice.
int count = 0;

// Writes one copy of the bytes per target folder, creating each folder on first use.
void Seed(const fs::path& out, const std::string& ext, const std::string& bytes) {
  const auto it = kTargets.find(ext);
  if (it == kTargets.end() || bytes.size() > kMaxSeed) return;
  for (const std::string& target : it->second) {
    fs::create_directories(out / target);
    std::ofstream(out / target / ("seed" + std::to_string(count++)), std::ios::binary) << bytes;
  }
}

std::string ReadHost(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_seeds OUTDIR\n");
    return 2;
  }
  const fs::path out = argv[1];
  const fs::path tree = out / "tree";
  // Only the tree folder is cleared. Seeds from an earlier run stay, and those with the same
  // numbers are overwritten.
  fs::remove_all(tree);
  samplegame::Options options;
  samplegame::PresetGroups("standard", options.Groups);
  options.Groups.insert(samplegame::Group::Hostile);
  samplegame::Manifest manifest;
  std::string error;
  if (!samplegame::BuildSampleGame(tree.string(), options, manifest, error)) {
    std::fprintf(stderr, "make_seeds: %s\n", error.c_str());
    return 1;
  }
  for (const samplegame::WrittenFile& f : manifest.Files) {
    std::string host = f.Path;
    // Manifest paths use backslashes; they are turned into forward slashes to read the file on the
    // host.
    for (char& c : host) c = c == '\\' ? '/' : c;
    const std::string bytes = ReadHost(tree / host);
    const std::string ext = Extension(f.Path);
    Seed(out, ext, bytes);
    // Archives are seeded whole and are also walked, so each member that reads back Ok becomes a
    // seed under its own extension.
    if (ext != "far") continue;
    const pelagrim::ByteReader in = pelagrim::MemoryBytes(bytes);
    pelagrim::WalkFarDirectory(in, [&](const pelagrim::FarMember& m) {
      std::string member;
      if (pelagrim::ReadFarMember(in, m.Offset, m.Size, member) == pelagrim::ReadStatus::Ok) {
        Seed(out, Extension(m.Name), member);
      }
    });
  }
  // remove_all needs rights on the root folder to delete what is inside it, so the owner's rights
  // are added first in case the built tree lacks them.
  fs::permissions(tree, fs::perms::owner_all, fs::perm_options::add);
  fs::remove_all(tree);
  std::printf("%d seeds\n", count);
  return 0;
}
