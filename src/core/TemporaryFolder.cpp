/*
 * Has mkdtemp turn a pattern into a unique folder and its path, then deletes the whole tree later,
 * ignoring errors.
 */
#include "core/TemporaryFolder.h"

#include <cstdlib>

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "tumblewick-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make the folder " + pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    remove_all(path_, ignored);
}
