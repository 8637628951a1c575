#pragma once
// The table of methods that a class lets delayed calls, tween completions and animation events
// reach by name. Each class lists its own and falls back to its base:
//
//   bool Tower::CallByName(std::string_view name) {
//     static const engine::NamedMethods<Tower> methods{{"Start_Shot", &Tower::Start_Shot},
//                                                      {"MoveComplate", &Tower::MoveComplate}};
//     return methods.Call(*this, name) || Component::CallByName(name);
//   }
//   bool Tower::HasMethod(std::string_view name) const {
//     return methods.Has(name) || Component::HasMethod(name);   // same table
//   }
//
// ENGINE_NAMED_METHODS below writes both overrides from one list.

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

template <class T>
class NamedMethods {
 public:
  using Method = void (T::*)();
  NamedMethods(std::initializer_list<std::pair<std::string_view, Method>> methods)
      : methods_(methods) {}

  bool Call(T& self, std::string_view name) const {
    for (const auto& [n, m] : methods_)
      if (n == name) {
        (self.*m)();
        return true;
      }
    return false;
  }
  bool Has(std::string_view name) const {
    for (const auto& entry : methods_)
      if (entry.first == name) return true;
    return false;
  }
  std::vector<std::string_view> Names() const {
    std::vector<std::string_view> names;
    for (const auto& entry : methods_) names.push_back(entry.first);
    return names;
  }

 private:
  std::vector<std::pair<std::string_view, Method>> methods_;
};

}  // namespace engine

// Declares the two overrides in a class body; define the table with ENGINE_METHOD_TABLE.
#define ENGINE_NAMED_METHODS(Class)                     \
  bool CallByName(std::string_view name) override;      \
  bool HasMethod(std::string_view name) const override; \
  static const ::engine::NamedMethods<Class>& NamedMethodTable()

// In the .cpp: ENGINE_METHOD_TABLE(Tower, Component, {"Start_Shot", &Tower::Start_Shot}, ...)
#define ENGINE_METHOD_TABLE(Class, Base, ...)                              \
  const ::engine::NamedMethods<Class>& Class::NamedMethodTable() {         \
    static const ::engine::NamedMethods<Class> table{__VA_ARGS__};         \
    return table;                                                          \
  }                                                                        \
  bool Class::CallByName(std::string_view name) {                          \
    return NamedMethodTable().Call(*this, name) || Base::CallByName(name); \
  }                                                                        \
  bool Class::HasMethod(std::string_view name) const {                     \
    return NamedMethodTable().Has(name) || Base::HasMethod(name);          \
  }
