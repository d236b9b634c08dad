#pragma once

#include <atomic>

namespace Zelk::ApplicationSettings {

// Switches of the running program that are never stored: the set-up tab shows its superimposition
// page while the set-up superimposition switch is on.
class RunTimeFlags {
public:
    static bool GetSetupSuperimposition() { return SetupSuperimposition().load(); }
    static void SetSetupSuperimposition(bool on) { SetupSuperimposition().store(on); }

private:
    static std::atomic<bool>& SetupSuperimposition()
    {
        static std::atomic<bool> flag { false };
        return flag;
    }
};

} // namespace Zelk::ApplicationSettings
