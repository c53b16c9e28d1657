// Local key-value stores kept as small JSON files in the player's data folder, written atomically.
#pragma once

#include <memory>
#include <string>

#include "platform/services.h"

namespace native {

// The data folder: `option` when given, else $ROOMESCAPE_DATA_DIR, else $XDG_DATA_HOME/roomescape,
// else ~/.local/share/roomescape. Empty when none can be found (no home at all).
std::string dataDirectory(const std::string& option);

// Store NAME lives in DIR/NAME.json as one JSON object of string values. A write-out goes to a
// temporary file in the same folder, is flushed to disk and renamed over the old file, so a crash
// leaves either the old or the new contents, never a torn file. A file that cannot be read or parsed
// opens as an empty store (with a diagnostic); the next write-out replaces it.
class FileStorage : public pf::Storage {
 public:
  explicit FileStorage(std::string dir) : dir_(std::move(dir)) {}
  std::unique_ptr<pf::SharedStore> open(const std::string& name, std::string* diagnostic) override;
  const std::string& dir() const { return dir_; }

  // Store names are plain words ([A-Za-z0-9_-], at most 64 characters), so a name can never point
  // outside the folder.
  static bool validName(const std::string& name);

 private:
  std::string dir_;
};

// Creates the folder and its missing parents (mode 0700); false with a reason when that fails.
bool makeDirectories(const std::string& dir, std::string* error);

}  // namespace native
