#pragma once

#include <cstddef>
#include <string>
#include <typeinfo>

namespace engine {

/// The class name with its namespace, such as "kit::DataService".
std::string FullTypeName(const std::type_info& type);
/// The class name alone, such as "DataService".
std::string TypeName(const std::type_info& type);

/// Numbers types densely within one family, for tables indexed by type. The numbers say nothing about order.
template <class Family>
class TypeIndex {
public:
    template <class T>
    static size_t Of() {
        static const size_t index = _count++;
        return index;
    }

private:
    static inline size_t _count = 0;
};

}  // namespace engine
