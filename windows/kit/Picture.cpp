/*
 * Stores the image index and notifies only when it really changes.
 */
#include "kit/Picture.h"

namespace kit {

void Picture::setImageIndex(int index) {
    if (imageIndex_ == index) return;
    imageIndex_ = index;
    changed();
}

} // namespace kit
