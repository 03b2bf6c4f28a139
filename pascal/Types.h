#pragma once

#include "Integers.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pascal {

// The integer types a program can name, and boolean; a subrange keeps the one it narrows.
enum class BaseType { Integer, Longint, Byte, Word, Shortint, Boolean, Smallint, Cardinal, Int64 };

const char* typeName(BaseType type);

enum class TypeKind : std::uint8_t { Integer, Boolean, Char, Real, Array };

// A type as the checker knows it: an ordinal with its range, or an array of any element over an
// ordinal index. Every value of it lies in cells of 64 bits: an ordinal in one, an array in its
// elements' cells one after another, so that each cell is a place the window can show.
struct Type {
    TypeKind kind = TypeKind::Integer;
    // Ordinals: the type it is or narrows.
    BaseType base = BaseType::Integer;
    // Ordinals: the range. Arrays: the index's range.
    std::int64_t low = 0;
    std::int64_t high = 0;
    // Arrays.
    const Type* index = nullptr;
    const Type* element = nullptr;
    std::int64_t cells = 1;
    // As a message names it: "integer", "1..10", a declared name.
    std::string name;

    bool ordinal() const { return kind != TypeKind::Array && kind != TypeKind::Real; }
    bool isReal() const { return kind == TypeKind::Real; }
    bool boolean() const { return kind == TypeKind::Boolean; }
    // How an integer of this type takes part in operators.
    Width width() const;
    // The ordinal type at a cell's offset.
    const Type& cellType(std::int64_t offset) const;
    // "[2, 3]" for a cell's offset, its ordinals written as the program writes them.
    std::string cellIndex(std::int64_t offset) const;
    // How a value of this type is written: 5, TRUE, a real as write writes it.
    std::string valueText(std::int64_t value) const;
    // A cell's value as a box and the trace show it: 5, TRUE, 3.14, 'a'.
    std::string shownValue(std::int64_t value) const;
    // The index as a program writes it: 5, true.
    std::string indexText(std::int64_t value) const;
};

// Owns every type of a program; the predefined ones are made first.
class Types {
public:
    Types();
    Types(const Types&) = delete;
    Types& operator=(const Types&) = delete;

    const Type* integer(BaseType base) const;
    const Type* boolean() const { return m_boolean; }
    // real, double, single and extended are the one 64-bit real here.
    const Type* real() const { return m_real; }
    // One Windows-1251 byte, 0..255.
    const Type* character() const { return m_char; }
    Type* make(Type type);
    Type* subrange(const Type& host, std::int64_t low, std::int64_t high);
    Type* array(const Type& index, const Type& element);
    // Gives a type made here the name it is declared with.
    void rename(const Type& type, std::string name);

private:
    std::vector<std::unique_ptr<Type>> m_types;
    const Type* m_integers[9] = {};
    const Type* m_boolean = nullptr;
    const Type* m_real = nullptr;
    const Type* m_char = nullptr;
};

// A real as a box, the trace and a step's words show it: its shortest form that reads back the
// same, such as 3.14 or 1e+20.
std::string realShort(double x);

// The range of the predefined ordinal type.
std::int64_t leastOf(BaseType type);
std::int64_t mostOf(BaseType type);

} // namespace pascal
