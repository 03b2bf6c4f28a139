#pragma once

#include "Syntax.h"
#include "Types.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace pascal {

// What a declared name stands for.
struct Name {
    enum class Kind { Constant, Variable, Type, Routine } kind = Kind::Constant;
    // A variable's place in the program's list (or its locals'), a routine's in its routines;
    // -1 for a variable whose type was in error.
    int index = -1;
    bool local = false;
    std::int64_t value = 0;
    ValueType valueType = ValueType::Integer;
    // A real constant's value, and whether it is an extended.
    long double real = 0;
    bool extended = false;
    // A type, or a variable's type.
    const Type* declared = nullptr;
    // Where it is declared; 0 for the predefined names, which a program may declare again.
    int line = 0;
    // As declared, for "did you mean".
    std::string spelled;

    static Name constant(std::int64_t value, ValueType type) {
        Name n;
        n.value = value;
        n.valueType = type;
        return n;
    }
    static Name variable(int index, const Type* type) {
        Name n;
        n.kind = Kind::Variable;
        n.index = index;
        n.declared = type;
        return n;
    }
    static Name routine(int index) {
        Name n;
        n.kind = Kind::Routine;
        n.index = index;
        return n;
    }
    static Name type(const Type* type) {
        Name n;
        n.kind = Kind::Type;
        n.declared = type;
        return n;
    }
};

// The names in force, innermost scope last; a name is looked up from the inside out.
class Scope {
public:
    Scope() : m_levels(1) {}

    void predefine(const std::string& key, Name name) { m_levels.front()[key] = std::move(name); }
    void declare(const std::string& key, Name name) { m_levels.back()[key] = std::move(name); }
    // A routine's parameters and declarations hide the names outside it until it ends.
    void open() { m_levels.emplace_back(); }
    void close() { m_levels.pop_back(); }

    // In the innermost scope only: a name declared there again is a duplicate.
    const Name* here(const std::string& key) const {
        const auto found = m_levels.back().find(key);
        return found == m_levels.back().end() ? nullptr : &found->second;
    }

    // In the innermost scope that has it, or null.
    const Name* find(const std::string& key) const {
        for (auto level = m_levels.rbegin(); level != m_levels.rend(); ++level)
            if (const auto found = level->find(key); found != level->end())
                return &found->second;
        return nullptr;
    }

    template <typename F> void each(F&& f) const {
        for (const auto& level : m_levels)
            for (const auto& [key, name] : level)
                f(key, name);
    }

private:
    std::vector<std::map<std::string, Name>> m_levels;
};

} // namespace pascal
