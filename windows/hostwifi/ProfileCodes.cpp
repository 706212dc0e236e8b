#include "hostwifi/ProfileCodes.h"

namespace hostwifi {

int wepKeyIndex(int keyIndex) {
    return keyIndex < 1 ? 1 : keyIndex > 4 ? 4 : keyIndex;
}

} // namespace hostwifi
