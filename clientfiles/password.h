#pragma once
// The password of a client file. A file saved with a password holds, on its password line, the
// marker byte followed by the Argon2id verifier string of the password (salt and digest); files of
// earlier versions hold the password itself. The typed password is wiped as soon as it has been
// hashed or compared.

#include <optional>
#include <string>
#include <string_view>

namespace velt::clientfile {

// The password line for `password`, or nothing when hashing failed (out of memory). Wipes
// `password`.
std::optional<std::string> passwordVerifier(std::string& password);

// Whether a password line holds a verifier of exactly the kind this program writes: the marker,
// then an Argon2id verifier with the writer's own cost limits. Any other verifier is damaged: it is
// never computed, so a crafted cost cannot freeze the program.
bool isSoundVerifier(std::string_view line);

// Whether `typed` opens a file whose password line is `line`: checked against the verifier (a verifier that
// is not sound never matches), or for an earlier version's line compared exactly (case and blanks count). An
// empty answer never matches. Wipes `typed`.
bool passwordMatches(std::string& typed, std::string_view line);

// Overwrites the text's characters and empties it.
void wipe(std::string& secret);

}  // namespace velt::clientfile
