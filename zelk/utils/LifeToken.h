#pragma once

#include <memory>

namespace Zelk::Utils {

// Lets an undo step notice that the record it edits has been freed, without keeping it alive. A copy
// is a record of its own and gets a fresh token; assignment keeps the target's token, so swapping
// two records' contents leaves each watcher on the record it started with.
class LifeToken {
public:
    LifeToken()
        : m_alive(std::make_shared<char>(0))
    {
    }
    LifeToken(const LifeToken&)
        : LifeToken()
    {
    }
    LifeToken& operator=(const LifeToken&) { return *this; }
    ~LifeToken() = default;

    // Expires when the record holding this token is destroyed.
    std::weak_ptr<const void> Watch() const { return m_alive; }

private:
    std::shared_ptr<char> m_alive;
};

} // namespace Zelk::Utils
