#include "core/elements/Line.h"

namespace plandera {

void TLineBuilder::Build(TPlnRec& /*rec*/, const TBuildInput& /*input*/) const {
  // The common fields are all a line has.
}

}  // namespace plandera
