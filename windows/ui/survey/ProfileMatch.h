#pragma once
// Whether the profile the router has stored for a network still fits what the survey saw.
namespace ui {

// The first rule that applies decides. The WPA cipher of either kind (scanned encryption 5)
// fits a stored TKIP, AES or either-kind cipher: the stored encryption is what is compared.
bool storedProfileFits(int scannedAuth, int scannedEncrypt, int storedAuth, int storedEncrypt);

} // namespace ui
