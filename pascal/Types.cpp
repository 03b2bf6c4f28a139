/*
 * Creates the types a program uses and turns 64-bit cell values and cell offsets into text. The
 * Types constructor makes the predefined types first; subranges are then copied from a host, and
 * arrays point to their index and element types. An array of arrays is thus a chain of element
 * pointers, which cellType and cellIndex walk down to the first type that is not an array.
 * Everything goes through make, which keeps ownership, so the raw pointers are valid only while
 * the Types object lives.
 */
#include "Types.h"

#include "Cp1251.h"

#include <bit>

#include <charconv>
#include <limits>

namespace pascal {

const char* typeName(BaseType type) {
    switch (type) {
    case BaseType::Integer:
        return "integer";
    case BaseType::Longint:
        return "longint";
    case BaseType::Byte:
        return "byte";
    case BaseType::Word:
        return "word";
    case BaseType::Shortint:
        return "shortint";
    case BaseType::Boolean:
        return "boolean";
    case BaseType::Smallint:
        return "smallint";
    case BaseType::Cardinal:
        return "cardinal";
    case BaseType::Int64:
        return "int64";
    }
    return "";
}

std::int64_t leastOf(BaseType type) {
    switch (type) {
    case BaseType::Byte:
    case BaseType::Word:
    case BaseType::Boolean:
    case BaseType::Cardinal:
        return 0;
    case BaseType::Shortint:
        return -128;
    case BaseType::Smallint:
        return -32768;
    case BaseType::Int64:
        return std::numeric_limits<std::int64_t>::min();
    // Integer has the 32-bit range of longint here; smallint is the 16-bit type.
    case BaseType::Integer:
    case BaseType::Longint:
        break;
    }
    return std::numeric_limits<std::int32_t>::min();
}

std::int64_t mostOf(BaseType type) {
    switch (type) {
    case BaseType::Byte:
        return 255;
    case BaseType::Word:
        return 65535;
    case BaseType::Boolean:
        return 1;
    case BaseType::Shortint:
        return 127;
    case BaseType::Smallint:
        return 32767;
    case BaseType::Cardinal:
        return 4294967295;
    case BaseType::Int64:
        return std::numeric_limits<std::int64_t>::max();
    case BaseType::Integer:
    case BaseType::Longint:
        break;
    }
    return std::numeric_limits<std::int32_t>::max();
}

std::string realShort(double x) {
    char text[32];
    // The shortest form of a double takes at most 24 characters, so the buffer cannot run out.
    // to_chars writes no terminating zero, hence the length from result.ptr.
    const auto result = std::to_chars(text, text + sizeof text, x);
    return std::string(text, result.ptr);
}

Width Type::width() const {
    if (kind != TypeKind::Integer)
        return Width::Signed32;
    // As Free Pascal stores a range: the first of byte, shortint, word, smallint, longint,
    // cardinal and int64 that holds it.
    if (low >= 0 && high <= 255)
        return Width::Unsigned8;
    // Signed ranges up to 32 bits all share Signed32. The order of the tests matters: 0..100 would
    // fit here too but is already Unsigned8, and 0..70000 passes the word test by and ends as
    // Signed32, not Unsigned32.
    if (low >= -128 && high <= 127)
        return Width::Signed32;
    if (low >= 0 && high <= 65535)
        return Width::Unsigned16;
    if (low >= std::numeric_limits<std::int32_t>::min() &&
        high <= std::numeric_limits<std::int32_t>::max())
        return Width::Signed32;
    if (low >= 0 && high <= 4294967295)
        return Width::Unsigned32;
    return Width::Signed64;
}

const Type& Type::cellType(std::int64_t offset) const {
    // Every cell of an array has its innermost element's type, whatever its offset, until a
    // type can hold parts of different types.
    static_cast<void>(offset);
    const Type* t = this;
    while (t->kind == TypeKind::Array)
        t = t->element;
    return *t;
}

std::string Type::valueText(std::int64_t value) const {
    if (kind == TypeKind::Char)
        return cp1251ToUtf8(std::string(1, chrOf(static_cast<int>(value))));
    // A real's cell holds the bit pattern of a double, so it is reinterpreted, not converted.
    if (kind == TypeKind::Real)
        return realShort(std::bit_cast<double>(value));
    if (kind == TypeKind::Boolean)
        return value != 0 ? "TRUE" : "FALSE";
    if (width() == Width::Unsigned32 || width() == Width::Unsigned64)
        return integerText(value, width());
    return std::to_string(value);
}

std::string Type::shownValue(std::int64_t value) const {
    // A boolean as the program writes it; a char in quotes, so that a blank can be seen.
    if (kind == TypeKind::Char)
        return indexText(value);
    return valueText(value);
}

// Differs from valueText only in lower-case booleans and quoted chars. Subrange names are built
// from it too, giving 'a'..'z' or false..true.
std::string Type::indexText(std::int64_t value) const {
    if (kind == TypeKind::Boolean)
        return value != 0 ? "true" : "false";
    if (kind == TypeKind::Char)
        return "'" + valueText(value) + "'";
    return valueText(value);
}

// Peels off one dimension per turn: the quotient by the element's cell count picks the index, the
// remainder goes on into the element. For array[1..2] of array[1..3] of integer, offset 4 gives 1
// + 4 / 3 = 2, then 1 + 1 / 1 = 2, so "[2, 2]". A type that is not an array gives an empty string.
// The offset must lie in 0..cells - 1.
std::string Type::cellIndex(std::int64_t offset) const {
    std::string out;
    const Type* t = this;
    while (t->kind == TypeKind::Array) {
        const std::int64_t stride = t->element->cells;
        out += out.empty() ? "[" : ", ";
        out += t->index->indexText(t->low + offset / stride);
        offset %= stride;
        t = t->element;
    }
    return out.empty() ? out : out + "]";
}

Types::Types() {
    for (const BaseType base :
         {BaseType::Integer, BaseType::Longint, BaseType::Byte, BaseType::Word, BaseType::Shortint,
          BaseType::Smallint, BaseType::Cardinal, BaseType::Int64}) {
        Type t;
        t.kind = TypeKind::Integer;
        t.base = base;
        t.low = leastOf(base);
        t.high = mostOf(base);
        t.name = typeName(base);
        // The enumerator's value is the slot, so m_integers needs one for each BaseType.
        m_integers[static_cast<int>(base)] = make(std::move(t));
    }
    Type b;
    b.kind = TypeKind::Boolean;
    b.base = BaseType::Boolean;
    b.low = 0;
    b.high = 1;
    b.name = "boolean";
    m_boolean = make(std::move(b));
    // The same object as boolean() returns, so either way of asking gives an equal pointer.
    m_integers[static_cast<int>(BaseType::Boolean)] = m_boolean;
    Type c;
    c.kind = TypeKind::Char;
    c.low = 0;
    c.high = 255;
    c.name = "char";
    m_char = make(std::move(c));
    Type r;
    r.kind = TypeKind::Real;
    r.name = "real";
    m_real = make(std::move(r));
}

const Type* Types::integer(BaseType base) const {
    return m_integers[static_cast<int>(base)];
}

Type* Types::make(Type type) {
    // Each type has its own heap allocation, so pointers to it survive the vector's growth.
    m_types.push_back(std::make_unique<Type>(std::move(type)));
    return m_types.back().get();
}

Type* Types::subrange(const Type& host, std::int64_t low, std::int64_t high) {
    // The copy keeps the host's kind and base, so a subrange of a subrange still has the original
    // base.
    Type t = host;
    t.low = low;
    t.high = high;
    t.name = host.indexText(low) + ".." + host.indexText(high);
    return make(std::move(t));
}

Type* Types::array(const Type& index, const Type& element) {
    Type t;
    t.kind = TypeKind::Array;
    t.index = &index;
    t.element = &element;
    t.low = index.low;
    t.high = index.high;
    // An index of 1..2 over elements of 3 cells gives (2 - 1 + 1) * 3 = 6 cells.
    t.cells = (index.high - index.low + 1) * element.cells;
    // The names are copied in, so a later rename of the index or element type does not show in
    // this one.
    t.name = "array[" + index.name + "] of " + element.name;
    return make(std::move(t));
}

void Types::rename(const Type& type, std::string name) {
    // Looks the type up by address to reach its modifiable owner; a type not owned here is left
    // alone. Everyone who holds a pointer to the type sees the new name.
    for (auto& owned : m_types)
        if (owned.get() == &type)
            owned->name = std::move(name);
}

} // namespace pascal
