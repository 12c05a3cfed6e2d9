#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace kelm::test {

/// Sets the process's time zone while it lives, and then puts back the one it found, or none.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) m_old = old;
        Set(zone);
    }
    ~TimeZone() { Set(m_old ? m_old->c_str() : nullptr); }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    static void Set(const char* zone) {
        zone ? setenv("TZ", zone, 1) : unsetenv("TZ");
        tzset();
    }

    std::optional<std::string> m_old;
};

} // namespace kelm::test
