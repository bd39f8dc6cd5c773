#pragma once

#include <filesystem>

namespace plandera {

// Where figure libraries are looked for: the user's "Figures" folder first (archives unpack
// there, older libraries are converted there in place), then the folder of the libraries the
// program ships (read only; never written). Both may be the same folder.
struct TFigureFolders {
  std::filesystem::path User;
  std::filesystem::path Shipped;
};

}  // namespace plandera
