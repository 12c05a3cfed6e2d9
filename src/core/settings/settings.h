#pragma once

#include "base/types.h"

#include <map>

/// The settings file that the client, the server and the content builder share: keys, the credential and
/// hosts. Nothing in it but the hosts may be logged.
namespace kelm::Settings {

struct Values {
    string key{};     ///< Cipher key, 32 printable ASCII characters.
    string iv{};      ///< Initialisation vector, 16 printable ASCII characters.
    string hashKey{}; ///< The first part of every signing key, 16 printable ASCII characters.
    string basicUser{};
    string basicPassword{};
    std::map<string, string, std::less<>> hosts{};    ///< By role: the host's name or address.
    std::map<string, string, std::less<>> services{}; ///< Keys and ids at outside services.
};

/// Replaces the settings. Throws, naming the file and the entry, if it is missing or malformed.
void Load(const string& file);

/// The settings last loaded; those of `config/local.json` if nothing was.
const Values& Get();

/// The host for a role, such as "local". A role that the file does not list gets the local host.
string Host(string_view role);
void SetHost(string_view role, string host);

/// An entry of "services", such as "crashReportKey"; empty if the file does not list it.
string Service(string_view name);

} // namespace kelm::Settings
