#pragma once
// The sample tables by name, each created and loaded on first use and cached.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "game/data/varnex/list_example1.h"
#include "game/data/varnex/list_example2.h"
#include "game/data/varnex/list_example3.h"
#include "game/data/varnex/table_example1.h"
#include "game/data/varnex/table_example2.h"
#include "game/data/varnex/table_example3.h"

namespace Varnex {

class ExcelTableLoader {
public:
    // Each returns its table, loaded under its own name ("TableExample1" ...), or nullptr when
    // a table of another type is cached under that name.
    TableExample1* GetTableExample1() { return GetTable<TableExample1>("TableExample1"); }
    TableExample2* GetTableExample2() { return GetTable<TableExample2>("TableExample2"); }
    TableExample3* GetTableExample3() { return GetTable<TableExample3>("TableExample3"); }
    ListExample1* GetListExample1() { return GetTable<ListExample1>("ListExample1"); }
    ListExample2* GetListExample2() { return GetTable<ListExample2>("ListExample2"); }
    ListExample3* GetListExample3() { return GetTable<ListExample3>("ListExample3"); }

    void Clear() { _tables.clear(); }

private:
    template <typename T>
    T* GetTable(std::string_view name) {
        auto it = _tables.find(name);
        if (it == _tables.end()) {
            auto table = std::make_unique<T>();
            // A load fault is logged by the table; the loaded part is still served.
            (void)table->Load(name);
            it = _tables.emplace(std::string(name), std::move(table)).first;
        }
        return dynamic_cast<T*>(it->second.get());
    }

    std::map<std::string, std::unique_ptr<ExcelTableBase>, std::less<>> _tables;
};

} // namespace Varnex
