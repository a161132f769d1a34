/*
 * Transforms only the position by the matrix; the normal stays as it is.
 */
#include "math/KS_VERTEX3.h"

#include "math/KS_MATRIX4.h"

namespace KOR {

void KS_VERTEX3::fApplyMatrix(const KS_MATRIX4& m) { m.fTransformPoint(pos); }

}  // namespace KOR
