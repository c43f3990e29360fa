#include "clientfiles/password.h"

#include <cctype>

#include <sodium.h>

#include <stdexcept>

#include "clientfiles/client_file_format.h"

namespace velt::clientfile {
namespace {

void initialise() {
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw std::runtime_error("libsodium cannot be initialised");
}

// The cost limits of every verifier this program writes; a stored verifier is used only when it
// asks for exactly these.
constexpr unsigned long long kOpsLimit = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr size_t kMemLimit = crypto_pwhash_MEMLIMIT_INTERACTIVE;

}  // namespace

bool isSoundVerifier(std::string_view line) {
    if (!isVerifier(line)) return false;
    const std::string verifier(line.substr(1));
    // A zero byte would hide the rest of the verifier from libsodium.
    if (verifier.find('\0') != std::string::npos) return false;
    // The writer's algorithm (libsodium would also take Argon2i verifiers).
    if (verifier.rfind(crypto_pwhash_STRPREFIX, 0) != 0) return false;
    // The salt and the digest of the writer's length (16 and 32 bytes, unpadded base64): libsodium
    // reads a shortened digest too, as long as its last character decodes.
    const size_t digestAt = verifier.rfind('$');
    const size_t saltAt = digestAt == std::string::npos || digestAt == 0 ? std::string::npos
                                                                         : verifier.rfind('$', digestAt - 1);
    auto base64 = [&](size_t from, size_t length) {
        if (from + length != verifier.size() && verifier[from + length] != '$') return false;
        for (size_t i = from; i < from + length; ++i)
            if (!std::isalnum(static_cast<unsigned char>(verifier[i])) && verifier[i] != '+' &&
                verifier[i] != '/')
                return false;
        return true;
    };
    if (saltAt == std::string::npos || digestAt - saltAt - 1 != 22 || verifier.size() - digestAt - 1 != 43 ||
        !base64(saltAt + 1, 22) || !base64(digestAt + 1, 43))
        return false;
    initialise();
    // 0 only for a well-formed Argon2id verifier whose stored parameters equal the writer's: a
    // crafted one that asks for billions of passes or gigabytes of memory is never computed.
    return crypto_pwhash_str_needs_rehash(verifier.c_str(), kOpsLimit, kMemLimit) == 0;
}

void wipe(std::string& secret) {
    if (!secret.empty()) sodium_memzero(secret.data(), secret.size());
    secret.clear();
}

std::optional<std::string> passwordVerifier(std::string& password) {
    initialise();
    char hashed[crypto_pwhash_STRBYTES];
    const int failed = crypto_pwhash_str(hashed, password.data(), password.size(), kOpsLimit, kMemLimit);
    wipe(password);
    if (failed != 0) return std::nullopt;
    return std::string(1, kVerifierMarker) + hashed;
}

bool passwordMatches(std::string& typed, std::string_view line) {
    initialise();
    bool matches = false;
    if (!typed.empty()) {
        if (isVerifier(line)) {
            const std::string verifier(line.substr(1));
            matches = isSoundVerifier(line) &&
                      crypto_pwhash_str_verify(verifier.c_str(), typed.data(), typed.size()) == 0;
        } else {
            matches =
                typed.size() == line.size() && sodium_memcmp(typed.data(), line.data(), line.size()) == 0;
        }
    }
    wipe(typed);
    return matches;
}

}  // namespace velt::clientfile
