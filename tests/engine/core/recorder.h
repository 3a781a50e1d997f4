/*
 * Turns awake, enable, start, disable and destroy into "name:step" lines, while updates only raise
 * counters and so leave the journal short enough to compare whole.
 */
#pragma once
// A component that writes each lifecycle step it receives into a shared journal.
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine::testing {

using Journal = std::vector<std::string>;

class Recorder : public Component {
public:
    explicit Recorder(Journal* journal, std::string name = "") : _journal(journal), _name(std::move(name)) {}
    int updates = 0;
    int lateUpdates = 0;

protected:
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { ++updates; }
    void LateUpdate() override { ++lateUpdates; }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const char* step) { _journal->push_back(_name + ":" + step); }
    // Borrowed, and written to even from OnDestroy, so it must outlive the component.
    Journal* _journal;
    std::string _name;
};

} // namespace engine::testing
