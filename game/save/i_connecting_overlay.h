#pragma once
// The "connecting" overlay that covers the screen while a cloud operation runs. The popup
// that draws it plugs itself in with SetCurrent when it is created and out (nullptr) when it
// is destroyed; with none plugged in the cloud operations simply run without it.
namespace game {

class IConnectingOverlay {
public:
    virtual ~IConnectingOverlay() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;

    static IConnectingOverlay* Current() { return _current; }
    static void SetCurrent(IConnectingOverlay* overlay) { _current = overlay; }

private:
    static inline IConnectingOverlay* _current = nullptr;
};

} // namespace game
