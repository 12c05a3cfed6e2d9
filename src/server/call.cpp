/*
 * Finds the route that serves a request id, and parses request JSON into its record, turning the
 * parser's `Error` into a refusal.
 */
#include "server/call.h"

namespace kelm::server {

const Route* Routes::Find(i32 id) const {
    const auto found = m_routes.find(id);
    return found == m_routes.end() ? nullptr : &found->second;
}

void Routes::Read(string_view json, void* record, const TypeInfo& type) {
    try {
        JsonManager::FromJson(json, record, type);
    } catch (const Error&) {
        throw Refusal{RESULT_CODE::ERROR_PROTOCOL_IRREGULARITY};
    }
}

} // namespace kelm::server
