#pragma once
// A plain process-wide object: built by default construction on first use, kept to the end.

namespace game {

template <typename T>
class Singleton {
public:
    static T& Instance() {
        static T instance;
        return instance;
    }
    virtual ~Singleton() = default;
    virtual void Init() {}
    virtual void Release() {}

protected:
    Singleton() = default;
};

} // namespace game
