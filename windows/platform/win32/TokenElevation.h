#pragma once
// Whether this process's token is elevated.
namespace platform {

// False when the token cannot tell, as on systems without elevation; otherwise sets `elevated`.
bool readTokenElevation(bool& elevated);

} // namespace platform
