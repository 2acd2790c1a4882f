#pragma once
// The readers' program-wide buffers: the last description, mesh and texture read.

#include <cstdint>
#include <string>
#include <vector>

namespace pelagrim {

struct FormatBuffers {
  std::string CmxBytes;                     // the last description file read, as read
  std::vector<std::string> CmxLines;        // the description being worked on
  std::int32_t LineEndMode = 0;             // how the last CMX text read was terminated
  std::vector<std::string> MeshHeaderLines; // the last mesh header loaded
  std::string MeshData;                     // bytes of the last mesh member read
  bool MeshDataPresent = false;
  std::size_t MeshReadPosition = 0;
  std::string TextureData;                  // bytes of the last texture member read
  bool TextureDataPresent = false;
  // Kept from one loose file of the scan to the next, so that their room is
  // taken once rather than once a file:
  std::string LoosePath;                    // the loose file being catalogued
  std::string TextChunks;                   // a text file read a chunk at a time
  std::string TextLine;                     // the line taken from it last
};

}  // namespace pelagrim
