#pragma once
#include "kit/Form.h"

// Its window is filled in by the work on its own feature; until then it exists, empty, so the
// start-up order and lookups by class name hold.
class TFormNativeWiFi : public kit::Form {
  public:
    TFormNativeWiFi() : kit::Form("TFormNativeWiFi") {}
};
