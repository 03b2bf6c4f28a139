/*
 * Walks the syntax tree once, in source order, resolving names, typing expressions, folding
 * constants and laying out storage, and gathers messages for what breaks a rule. run() predefines
 * the standard names, then declarations() and statement() recurse; both lean on expression(),
 * which writes type, width, constant value and variable index into the nodes. ValueType::Error
 * means that a message has been given, so callers pass it up silently; the exception is a whole
 * array argument, flagged through m_whole. Errors do not stop the walk, and a name whose type
 * failed is still declared, to keep its later uses quiet.
 */
#include "Checker.h"

#include "Builtins.h"
#include "Cp1251.h"
#include "Integers.h"
#include "Reals.h"
#include "Scope.h"
#include "ShortStrings.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <map>
#include <set>
#include <utility>

namespace pascal {

namespace {

// Gives the Pascal name that a message shows. Error has no such name and comes out as "?".
const char* valueTypeName(ValueType type) {
    switch (type) {
    case ValueType::Integer:
        return "integer";
    case ValueType::Boolean:
        return "boolean";
    case ValueType::Text:
        return "string";
    case ValueType::Real:
        return "real";
    case ValueType::Char:
        return "char";
    case ValueType::Error:
        break;
    }
    return "?";
}

bool numeric(ValueType t) {
    return t == ValueType::Integer || t == ValueType::Real;
}

// Meaningful only for a numeric constant: a real keeps its number in real, an integer in value. It
// lets 1 + 0.5 be folded with both operands as long double.
long double realOf(const Expr& e) {
    return e.type == ValueType::Real ? e.real : static_cast<long double>(e.value);
}

// An array has no value type, so Error comes back for it; code that can meet an array looks at the
// kind first.
ValueType valueTypeOf(const Type& type) {
    switch (type.kind) {
    case TypeKind::Integer:
        return ValueType::Integer;
    case TypeKind::Boolean:
        return ValueType::Boolean;
    case TypeKind::Real:
        return ValueType::Real;
    case TypeKind::Char:
        return ValueType::Char;
    case TypeKind::Array:
        break;
    }
    return ValueType::Error;
}

// One object checks one program, and its state follows the walk: m_scope holds the names in sight,
// m_routines the bodies being checked, m_loops the for variables in use. Routines and variables
// are referred to by index, not by address, as the program's lists grow during the walk.
class Checker {
public:
    explicit Checker(Program& program) : m_program(program) {}

    std::vector<Message> run() {
        Types& types = m_program.types;
        // Predefined names go in first, so that the program's declarations can find them. Booleans
        // are held as 1 and 0. The type names that follow are ordinary scope entries too, which is
        // why integer is looked up just like a declared type.
        m_scope.predefine("true", Name::constant(1, ValueType::Boolean));
        m_scope.predefine("false", Name::constant(0, ValueType::Boolean));
        m_scope.predefine("maxint", Name::constant(kMost, ValueType::Integer));
        for (const BaseType base : {BaseType::Integer, BaseType::Longint, BaseType::Byte,
                                    BaseType::Word, BaseType::Shortint, BaseType::Smallint,
                                    BaseType::Cardinal, BaseType::Int64, BaseType::Boolean})
            m_scope.predefine(typeName(base), Name::type(types.integer(base)));
        m_scope.predefine("char", Name::type(types.character()));
        m_scope.predefine("ansichar", Name::type(types.character()));
        for (const char* name : {"real", "double", "single", "extended"})
            m_scope.predefine(name, Name::type(types.real()));
        ProgramSyntax& syntax = m_program.syntax;
        declarations(syntax);
        statement(*syntax.body, 0);
        // A forward declaration is satisfied only when routine() later sets the body, so this can
        // be judged only after the whole program has been walked.
        for (const Routine& r : m_program.routines)
            if (!r.body)
                error(Code::ForwardWithoutBody, {r.name}, r.syntax->place);
        // Messages arrive in the order of the walk, not of the text: a missing body is found last
        // but belongs to an earlier line, and a function's result type is checked before its
        // parameters. Sorting by line, then column, gives reading order; being stable, the sort
        // keeps messages at one place in the order found.
        std::stable_sort(m_errors.begin(), m_errors.end(), [](const Message& a, const Message& b) {
            return a.line != b.line ? a.line < b.line : a.column < b.column;
        });
        return m_errors;
    }

private:
    void declarations(Block& block) {
        // Each kind has its own list, and order records how they were interleaved: {Constant, 0},
        // {Type, 0}, {Constant, 1} is a constant, a type, a constant. Following it makes a name
        // known only after its declaration, so a bound may use an earlier constant but not a later
        // one.
        for (const auto& [kind, index] : block.order) {
            switch (kind) {
            case DeclKind::Constant:
                constant(block.constants[index]);
                break;
            case DeclKind::Type:
                typeDeclaration(block.types[index]);
                break;
            case DeclKind::Variable:
                variable(block.variables[index]);
                break;
            case DeclKind::Routine:
                routine(*block.routines[index]);
                break;
            }
        }
    }

    // The innermost routine whose body is being checked, or null in the program's own part. The
    // pointer is for short use: checking a nested routine appends to the list and may move its
    // elements.
    Routine* current() {
        return m_routines.empty()
                   ? nullptr
                   : &m_program.routines[static_cast<std::size_t>(m_routines.back())];
    }

    // Enters a routine in the program's list, or finds the entry a forward declaration made, then
    // checks the body in a scope of its own. Both paths leave index naming the entry. A
    // declaration without a body stops once its parameters are recorded.
    void routine(RoutineSyntax& r) {
        int index = -1;
        // The body of a routine declared forward: the parameters are those declared first.
        if (const Name* found = m_scope.here(r.key);
            found && found->kind == Name::Kind::Routine &&
            !m_program.routines[static_cast<std::size_t>(found->index)].body && r.body) {
            // Reusing the entry keeps the index that calls checked in between already hold.
            index = found->index;
        } else {
            index = static_cast<int>(m_program.routines.size());
            Routine made;
            made.name = r.name;
            made.function = r.function;
            // Nesting depth, counted from 1: a routine of the program has level 1, one declared
            // inside it level 2.
            made.level = static_cast<int>(m_routines.size()) + 1;
            made.line = r.place.line;
            made.syntax = &r;
            // The entry must exist before parameters() runs, since the result and parameters are
            // stored under its index. The name is declared before the body is checked, so the
            // routine can call itself.
            m_program.routines.push_back(std::move(made));
            if (!declare(r.key, r.name, r.place, Name::routine(index)))
                return;
            parameters(index, r);
        }
        if (!r.body)
            return;
        // Set before the body is walked. run() takes an entry without one for a forward
        // declaration left open.
        m_program.routines[static_cast<std::size_t>(index)].body = &r;
        // The scope opens before the parameters are declared, so they hide outer names and vanish
        // with the body. The index is pushed so that current() and the test for a function's own
        // result in reference() see this routine.
        m_scope.open();
        m_routines.push_back(index);
        // Do not use this reference after declarations(r): a nested routine appended there can
        // move the entries.
        const Routine& made = m_program.routines[static_cast<std::size_t>(index)];
        for (std::size_t i = 0; i < made.params.size(); ++i) {
            const int param = made.params[i];
            const Variable& var = m_program.locals[static_cast<std::size_t>(param)];
            Name entry = Name::variable(param, var.type);
            // The index counts in m_program.locals; without this flag variableOf() would read the
            // list of the program's variables instead.
            entry.local = true;
            // Where the parameter is written, unless a forward declaration wrote them.
            const Place place =
                r.params.size() == made.params.size() ? r.params[i].place : placeOfLine(var.line);
            // A variable keeps only its spelling, so the key is made again here: a parameter
            // written Count is found as count.
            declare(lowerCase(var.name), var.name, place, entry);
        }
        // The key "result" and the function's own name lead to the same cell, made by
        // parameters(). The entry goes straight into the scope, without declare(), so no line is
        // recorded for it here.
        if (made.function) {
            Name entry = Name::variable(made.result, resultType(made));
            entry.local = true;
            m_scope.declare("result", entry);
        }
        // For variables of the surrounding code do not bind this body: the list starts empty and
        // is put back afterwards. The loop depth restarts at 0 likewise, so a break needs a loop
        // inside this very body.
        const std::vector<int> loops = std::move(m_loops);
        m_loops.clear();
        declarations(r);
        statement(*r.body, 0);
        m_loops = loops;
        m_routines.pop_back();
        m_scope.close();
    }

    // Changes A to Z only; other bytes stay, so letters outside ASCII keep their case.
    static std::string lowerCase(std::string text) {
        for (char& c : text)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        return text;
    }

    static Place placeOfLine(int line) { return {line, 1, 0, 0}; }

    // Null while no result cell has been made. For a function it is set once parameters() has run,
    // since integer replaces a type in error there, so callers may dereference it.
    const Type* resultType(const Routine& r) const {
        return r.result < 0 ? nullptr : m_program.locals[static_cast<std::size_t>(r.result)].type;
    }

    void parameters(int index, RoutineSyntax& r) {
        const int level = static_cast<int>(m_routines.size()) + 1;
        // Appends a variable to locals, gives it the routine's next free cells and returns its
        // index. The result comes first, then the parameters in order, and later the variables
        // that allocate() adds. A var parameter takes one cell whatever its size: with the result
        // in cell 0, a var array takes cell 1 and the next parameter starts at cell 2.
        const auto frameCell = [&](const std::string& name, const Place& place, const Type* type,
                                   bool reference) {
            Routine& routine = m_program.routines[static_cast<std::size_t>(index)];
            Variable var;
            var.name = name;
            var.type = type;
            var.line = place.line;
            var.array = type->kind == TypeKind::Array;
            var.level = level;
            var.routine = index;
            var.reference = reference;
            var.slot = routine.cells;
            routine.cells += reference ? 1 : var.cells();
            m_program.locals.push_back(std::move(var));
            return static_cast<int>(m_program.locals.size()) - 1;
        };
        // A result must be a scalar. After an error integer takes the type's place, because
        // frameCell reads type->kind and calls of the function need a type; the message already
        // keeps the program from being lowered.
        if (r.function) {
            const Type* type = resolve(*r.result, r.name);
            if (type && type->kind == TypeKind::Array) {
                error(Code::TypeMismatch, {"integer", type->name}, r.result->place);
                type = nullptr;
            }
            const int result = frameCell(
                r.name, r.place, type ? type : m_program.types.integer(BaseType::Integer), false);
            m_program.routines[static_cast<std::size_t>(index)].result = result;
        }
        for (ParamSyntax& p : r.params) {
            const Type* type = resolve(*p.type, p.name);
            const int param =
                frameCell(p.name, p.place, type ? type : m_program.types.integer(BaseType::Integer),
                          p.mode == ParamSyntax::Mode::Var);
            Routine& routine = m_program.routines[static_cast<std::size_t>(index)];
            // params and modes grow together, so entry i of both describes the same parameter;
            // arguments() relies on it.
            routine.params.push_back(param);
            routine.modes.push_back(p.mode);
        }
    }

    // Past kMostErrors a message is dropped without a sign. A failure is therefore carried by the
    // Error or false that the caller returns, not by the growth of the list.
    void error(Code code, std::vector<std::string> args, const Place& place) {
        if (m_errors.size() < kMostErrors)
            m_errors.push_back({code, std::move(args), place.line, place.column});
    }

    // Returns false, leaving the first declaration in place, when this scope already has the name
    // with a line above 0; an entry without such a line does not count as a duplicate. The line
    // stored here is what the message about a later duplicate quotes.
    bool declare(const std::string& key, const std::string& name, const Place& place, Name entry) {
        if (const Name* found = m_scope.here(key); found && found->line > 0) {
            error(Code::Duplicate, {name, std::to_string(found->line)}, place);
            return false;
        }
        entry.line = place.line;
        entry.spelled = name;
        m_scope.declare(key, std::move(entry));
        return true;
    }

    // A constant of an ordinal type: its value and type, or nothing after an error said why.
    std::optional<std::pair<std::int64_t, ValueType>> ordinalConstant(Expr& e) {
        // expression() folds first, so 2 * 5 and 'a' serve as well as a single number: they give
        // {10, Integer} and {97, Char}. The type is judged before constancy, so a real variable is
        // reported as a wrong type and an integer variable as not constant.
        const ValueType type = expression(e);
        if (type == ValueType::Error)
            return std::nullopt;
        if (type != ValueType::Integer && type != ValueType::Boolean && type != ValueType::Char) {
            error(Code::TypeMismatch, {"integer", valueTypeName(type)}, e.place);
            return std::nullopt;
        }
        if (!e.constant) {
            error(Code::NotConstant, {}, e.place);
            return std::nullopt;
        }
        return std::pair{e.value, type};
    }

    void constant(ConstDecl& c) {
        if (c.type) {
            typedConstant(c);
            return;
        }
        // Checked before the name is declared, so the constant's own name is not yet known inside
        // its value.
        const ValueType type = expression(*c.value);
        Name entry = Name::constant(0, type);
        if (type != ValueType::Error) {
            if (!c.value->constant) {
                error(Code::NotConstant, {}, c.value->place);
            } else {
                // All three are copied because reference() copies them back into each use, where
                // the constant then folds as a literal would.
                entry.value = c.value->value;
                entry.real = c.value->real;
                entry.extended = c.value->extended;
            }
        }
        // Declared even after an error: a use then gets this type, Error included, instead of
        // being called an unknown name.
        declare(c.key, c.name, c.place, entry);
    }

    void typeDeclaration(TypeDecl& t) {
        const Type* type = resolve(*t.type, t.name);
        // A range or array declared here is named as declared: "TMark (1..5)" in a message.
        if (type && t.type->kind != TypeSyntax::Kind::Named)
            m_program.types.rename(*type, t.name);
        // A null type is stored too. A later use of the name then resolves to null, and the error
        // is not told again.
        declare(t.key, t.name, t.place, Name::type(type));
    }

    // The type written, made once for the names declared with it; null after an error.
    const Type* resolve(TypeSyntax& syntax, const std::string& owner) {
        // Keyed by the address of the syntax node, so names that share one written type get one
        // Type. A null result is kept as well, so the error in it is told once and not for each
        // name.
        if (const auto known = m_resolved.find(&syntax); known != m_resolved.end())
            return known->second;
        const Type* type = make(syntax, owner);
        m_resolved.emplace(&syntax, type);
        return type;
    }

    const Type* make(TypeSyntax& syntax, const std::string& owner) {
        Types& types = m_program.types;
        switch (syntax.kind) {
        case TypeSyntax::Kind::Named: {
            const Name* found = m_scope.find(syntax.key);
            if (!found) {
                error(Code::UnknownType, {syntax.name}, syntax.place);
                return nullptr;
            }
            if (found->kind != Name::Kind::Type) {
                error(Code::NotAType, {syntax.name}, syntax.place);
                return nullptr;
            }
            // The declared Type itself, not a copy, so an alias and its original are one type.
            return found->declared;
        }
        case TypeSyntax::Kind::Subrange: {
            // Both bounds are evaluated before either is judged, so errors in the two are told
            // together. They must be of one type and in order; equal ones are fine, 5..5 being a
            // range of one value.
            const auto low = ordinalConstant(*syntax.low);
            const auto high = ordinalConstant(*syntax.high);
            if (!low || !high)
                return nullptr;
            if (low->second != high->second) {
                error(Code::OperandTypes,
                      {"..", valueTypeName(low->second), valueTypeName(high->second)},
                      syntax.high->place);
                return nullptr;
            }
            if (low->first > high->first) {
                error(Code::EmptyBounds, {std::to_string(low->first), std::to_string(high->first)},
                      syntax.low->place);
                return nullptr;
            }
            // Integer bounds within kLeast..kMost get integer as host; if one lies outside, the
            // host is int64. Char and boolean ranges keep their own host, whatever wide says.
            const bool wide = low->first < kLeast || high->first > kMost;
            const Type* host = low->second == ValueType::Boolean ? types.boolean()
                               : low->second == ValueType::Char  ? types.character()
                               : wide                            ? types.integer(BaseType::Int64)
                                                                 : types.integer(BaseType::Integer);
            return types.subrange(*host, low->first, high->first);
        }
        case TypeSyntax::Kind::Array: {
            std::vector<const Type*> indices;
            bool ok = true;
            for (const auto& index : syntax.indices) {
                const Type* t = resolve(*index, owner);
                if (t && !t->ordinal()) {
                    error(Code::TypeMismatch, {"integer", t->name}, index->place);
                    t = nullptr;
                }
                // A failed index does not end the loop, so each index and the element type get
                // their own messages.
                ok = ok && t;
                indices.push_back(t);
            }
            const Type* element = resolve(*syntax.element, owner);
            if (!ok || !element)
                return nullptr;
            // The element's cells times the length of each index: with one-cell elements, [1..3,
            // 1..4] gives 3, then 12. A length above kMostCells is refused before the product is
            // formed.
            std::int64_t cells = element->cells;
            for (const Type* index : indices) {
                const std::int64_t length = index->high - index->low + 1;
                if (length <= 0 || length > kMostCells || cells * length > kMostCells) {
                    error(Code::ArrayTooLarge,
                          {owner,
                           length <= 0 || length > kMostCellsInAll ? index->name
                                                                   : std::to_string(cells * length),
                           std::to_string(kMostCells)},
                          syntax.place);
                    return nullptr;
                }
                cells *= length;
            }
            // Built from the last index outwards: array[1..3, 1..4] of integer becomes an array
            // 1..3 whose element is an array 1..4. reference() then steps one element inwards for
            // each index written.
            const Type* type = element;
            for (auto index = indices.rbegin(); index != indices.rend(); ++index)
                type = types.array(**index, *type);
            return type;
        }
        }
        return nullptr;
    }

    // Gives a variable or typed constant its cells: a routine's variable in the routine's frame,
    // any other among the program's; -1 when it has none.
    int allocate(const std::string& name, const Place& place, const Type* type,
                 bool frame = false) {
        // No type, no cells. The -1 goes into the name's entry, and reference() answers Error for
        // it without a message.
        if (!type)
            return -1;
        Variable var;
        var.name = name;
        var.type = type;
        var.line = place.line;
        var.array = type->kind == TypeKind::Array;
        // Takes both the caller's request and a routine being checked. A variable of the program
        // itself asks for a frame too, but with no current routine it falls through to the
        // program's cells.
        if (frame && current()) {
            Routine& routine = *current();
            var.level = routine.level;
            var.routine = m_routines.back();
            var.slot = routine.cells;
            routine.cells += var.cells();
            m_program.locals.push_back(std::move(var));
            return static_cast<int>(m_program.locals.size()) - 1;
        }
        // The first cell is the counter's present value; the counter moves on by the variable's
        // size below.
        var.slot = m_program.slots;
        if (var.array) {
            // Counts only arrays kept among the program's variables; those in a frame have
            // returned above.
            m_arrayCells += var.cells();
            // Once, at the array that passes the limit: every later one passes it too.
            if (m_arrayCells > kMostCellsInAll && !m_tooManyCells) {
                m_tooManyCells = true;
                error(Code::TooManyCells,
                      {name, std::to_string(m_arrayCells), std::to_string(kMostCellsInAll)}, place);
            }
        }
        m_program.slots += var.cells();
        m_program.variables.push_back(std::move(var));
        return static_cast<int>(m_program.variables.size()) - 1;
    }

    void variable(VarDecl& v) {
        const Type* type = resolve(*v.type, v.name);
        // Still declared after an error in its type, so that its uses are not unknown names;
        // the program never runs.
        if (const Name* found = m_scope.here(v.key); found && found->line > 0) {
            error(Code::Duplicate, {v.name, std::to_string(found->line)}, v.place);
            return;
        }
        // The duplicate test comes before allocate(), so a repeated name takes no cells.
        // entry.local must agree with the list allocate() chose, and both depend on current().
        Name entry = Name::variable(allocate(v.name, v.place, type, true), type);
        entry.local = current() != nullptr;
        declare(v.key, v.name, v.place, entry);
    }

    void typedConstant(ConstDecl& c) {
        const Type* type = resolve(*c.type, c.name);
        std::vector<std::int64_t> values;
        // A bad value is handled like a bad type: with null, allocate() gives -1, the partly
        // collected values are not stored, and the name is still declared.
        if (type && !initialValues(c.initial, *type, c.name, values))
            type = nullptr;
        if (const Name* found = m_scope.here(c.key); found && found->line > 0) {
            error(Code::Duplicate, {c.name, std::to_string(found->line)}, c.place);
            return;
        }
        // The frame argument is left out, so even a constant declared in a routine lives among the
        // program's variables: one place for it, not one in the frame of each call.
        const int index = allocate(c.name, c.place, type);
        if (index >= 0)
            m_program.variables[static_cast<std::size_t>(index)].initial = std::move(values);
        // Entered as a variable, so a use of it is not folded and cannot serve as a bound or a
        // case label, while target() lets it be assigned.
        declare(c.key, c.name, c.place, Name::variable(index, type));
    }

    bool initialValues(ConstValue& value, const Type& type, const std::string& name,
                       std::vector<std::int64_t>& values) {
        // Walks the nested lists depth first, so ((1, 2), (3, 4)) for a 2 by 2 array appends 1, 2,
        // 3, 4. The number of items must match the length exactly; a lone value where a list is
        // due counts as 1 in the message. On failure values may be partly filled, and the caller
        // has to drop it.
        if (type.kind == TypeKind::Array) {
            const std::int64_t length = type.high - type.low + 1;
            if (value.value || static_cast<std::int64_t>(value.items.size()) != length) {
                error(Code::ValueCount,
                      {std::to_string(value.value ? 1 : value.items.size()), name,
                       std::to_string(length)},
                      value.place);
                return false;
            }
            for (ConstValue& item : value.items)
                if (!initialValues(item, *type.element, name, values))
                    return false;
            return true;
        }
        if (!value.value) {
            error(Code::TypeMismatch, {type.name, "array"}, value.place);
            return false;
        }
        Expr& e = *value.value;
        if (type.isReal()) {
            const ValueType got = expression(e);
            if (got == ValueType::Error)
                return false;
            if (!numeric(got) || !e.constant) {
                error(numeric(got) ? Code::NotConstant : Code::TypeMismatch,
                      numeric(got) ? std::vector<std::string>{}
                                   : std::vector<std::string>{"real", valueTypeName(got)},
                      e.place);
                return false;
            }
            // A cell is a 64-bit integer, so a real is stored as the bit pattern of its double. An
            // integer constant is converted first: 1 is stored as the bits of 1.0, not as the
            // number 1.
            values.push_back(std::bit_cast<std::int64_t>(static_cast<double>(realOf(e))));
            return true;
        }
        const auto constant = ordinalConstant(e);
        if (!constant)
            return false;
        // The types must match exactly, as the value is stored as its ordinal number: 'a' would
        // otherwise enter an integer cell as 97.
        if (constant->second != valueTypeOf(type)) {
            error(Code::TypeMismatch, {type.name, valueTypeName(constant->second)}, e.place);
            return false;
        }
        if (!inRange(e, type))
            return false;
        values.push_back(constant->first);
        return true;
    }

    // What an unknown name stood for: the hint names only names of the same kind.
    enum class Wanted { Value, Function, Procedure };

    std::string suggestion(const std::string& key, Wanted wanted) const {
        // A name this long is no typing slip, and comparing it would cost its length squared
        // at every pause in the typing.
        if (key.size() > kMostHintedName)
            return {};
        // Longer names may differ more: a key of up to 3 bytes allows one edit, of 4 to 6 two, a
        // longer one three. With distance starting one above that, the first acceptable candidate
        // is taken, and afterwards only a strictly nearer one replaces it.
        const int allowed = key.size() <= 3 ? 1 : key.size() <= 6 ? 2 : 3;
        std::string best;
        int distance = allowed + 1;
        const auto consider = [&](const std::string& candidate, const std::string& spelled) {
            const int d = editDistance(key, candidate, distance - 1);
            if (d < distance) {
                distance = d;
                best = spelled;
            }
        };
        // Only entries with a line above 0, which declare() sets, are offered. Types are left out,
        // as they cannot stand for a value.
        if (wanted == Wanted::Value)
            m_scope.each([&](const std::string& candidate, const Name& entry) {
                if (entry.line > 0 && entry.kind != Name::Kind::Type)
                    consider(candidate, entry.spelled);
            });
        // For a call the hints come from the standard routines of the wanted kind. Rows of kind
        // Later match neither, so they are not suggested.
        const BuiltinKind routines =
            wanted == Wanted::Procedure ? BuiltinKind::Procedure : BuiltinKind::Function;
        if (wanted != Wanted::Value)
            for (const BuiltinInfo* b = builtinsBegin(); b != builtinsEnd(); ++b)
                if (b->kind == routines)
                    consider(b->name, b->name);
        return best;
    }

    void unknown(const std::string& name, const std::string& key, const Place& place,
                 Wanted wanted) {
        // A key is reported once in the whole program, however often it is used. With the list
        // full, the search for a near name is skipped, as its message would be dropped.
        if (!m_unknown.insert(key).second || m_errors.size() >= kMostErrors)
            return;
        const std::string near = suggestion(key, wanted);
        if (near.empty())
            error(Code::UnknownName, {name}, place);
        else
            error(Code::UnknownNameSuggestion, {name, near}, place);
    }

    // A standard routine known but not run yet says so, whatever it stands in.
    bool later(const std::string& name, const std::string& key, const Place& place) {
        // The scope test lets a program have its own max or length. True means that the message
        // has been given, so callers do not go on to unknown().
        const BuiltinInfo* b = findBuiltin(key);
        if (!b || b->kind != BuiltinKind::Later || m_scope.find(key))
            return false;
        error(Code::RefusedRoutineLater, {name}, place);
        return true;
    }

    // Folds a constant's result, computed in 64 bits as the compiler computes it.
    bool fold(Expr& e, const IntegerResult& result) {
        // constant is set only on success, so an overflowing part is not taken for a value further
        // up the tree.
        if (result.error) {
            error(Code::ConstantOverflow, {}, e.place);
            return false;
        }
        e.constant = true;
        e.value = result.value;
        return true;
    }

    // Checks e and what lies below it, and leaves the type in the node, where statement() and
    // procedure() read it instead of checking again and repeating the messages. textAllowed
    // reaches only this node, not its operands, so 'ab' may be written but not compared.
    ValueType expression(Expr& e, bool textAllowed = false) {
        e.type = typeOf(e, textAllowed);
        // A constant is held as its value needs; the rest as its operator says.
        if (e.type == ValueType::Integer && e.constant)
            e.width = widthOfValue(e.value);
        return e.type;
    }

    ValueType typeOf(Expr& e, bool textAllowed) {
        switch (e.kind) {
        // The number is already in the node; only its type and constancy are set here.
        case ExprKind::Number:
            e.constant = true;
            return ValueType::Integer;
        case ExprKind::RealNumber:
            e.constant = true;
            return ValueType::Real;
        case ExprKind::Text: {
            // One character in quotes is a char, numbered as Windows-1251 numbers it.
            const Cp1251Text bytes = literalToCp1251(e.name);
            if (!bytes.ok) {
                // The message shows the whole character, so its length is read from its first
                // UTF-8 byte: 0xE2, which begins the square root sign, means three bytes.
                const auto lead = static_cast<unsigned char>(e.name[bytes.offset]);
                const std::size_t length = lead >= 0xF0   ? 4
                                           : lead >= 0xE0 ? 3
                                           : lead >= 0xC0 ? 2
                                                          : 1;
                error(Code::NotCp1251, {"'" + e.name.substr(bytes.offset, length) + "'"}, e.place);
                return ValueType::Error;
            }
            // Judged by the converted bytes, not the source's: a Cyrillic letter takes two bytes
            // in UTF-8 but one here, so it is a char. 'A' becomes the constant 65.
            if (bytes.bytes.size() == 1) {
                e.constant = true;
                e.value = ordOf(bytes.bytes[0]);
                return ValueType::Char;
            }
            // A literal of no or several characters has no ordinal value; only write and writeln
            // ask for it.
            if (!textAllowed) {
                error(Code::RefusedStringValue, {}, e.place);
                return ValueType::Error;
            }
            return ValueType::Text;
        }
        case ExprKind::Name:
        case ExprKind::Index:
            return reference(e);
        case ExprKind::Unary:
            return unary(e);
        case ExprKind::Binary:
            return binary(e);
        case ExprKind::Call:
            return call(e);
        }
        return ValueType::Error;
    }

    // Needs e.variable to be 0 or more and e.local to be set with it. The two lists count
    // separately, so one index can name two different variables.
    const Variable& variableOf(const Expr& e) const {
        return (e.local ? m_program.locals
                        : m_program.variables)[static_cast<std::size_t>(e.variable)];
    }

    // A loop variable, a global or a routine's, as one number.
    static int loopId(const Expr& e) { return e.local ? -2 - e.variable : e.variable; }

    // Used once the name before the brackets has failed: the indices still get their own messages.
    void indicesAlone(Expr& e) {
        for (auto& index : e.args)
            expression(*index);
    }

    // Turns a name, with or without indices, into what the scope says it is. A name written alone
    // may prove to be a call, and then the node's kind is changed in place, so code that runs
    // after this must look at e.kind again, as target() does.
    ValueType reference(Expr& e) {
        const Name* found = m_scope.find(e.key);
        if (!found) {
            if (const BuiltinInfo* b = findBuiltin(e.key); b && b->kind == BuiltinKind::Procedure)
                error(Code::NotAFunction, {e.name}, e.place);
            else if (b && b->kind == BuiltinKind::Function && b->least == 0 &&
                     e.kind == ExprKind::Name) {
                // pi, the one standard function that needs no argument, may be written without
                // brackets; as a Call node it is typed by call() like the others.
                e.kind = ExprKind::Call;
                return call(e);
            } else if (b && b->kind == BuiltinKind::Function)
                error(Code::ArgumentCount, {e.name, b->form}, e.place);
            else if (!later(e.name, e.key, e.place))
                unknown(e.name, e.key, e.place, Wanted::Value);
            indicesAlone(e);
            return ValueType::Error;
        }
        const Name& name = *found;
        if (name.kind == Name::Kind::Type) {
            error(Code::NotAFunction, {e.name}, e.place);
            indicesAlone(e);
            return ValueType::Error;
        }
        if (name.kind == Name::Kind::Constant) {
            if (e.kind == ExprKind::Index) {
                error(Code::NotAnArray, {e.name}, e.place);
                return ValueType::Error;
            }
            // The use takes over the constant's value and folds in larger expressions: with n = 5,
            // n * 2 is the constant 10.
            e.constant = true;
            e.value = name.value;
            e.real = name.real;
            e.extended = name.extended;
            return name.valueType;
        }
        int index = name.index;
        bool local = name.local;
        if (name.kind == Name::Kind::Routine) {
            const Routine& r = m_program.routines[static_cast<std::size_t>(name.index)];
            // In its own body a function's name alone is its result; elsewhere a call.
            const bool own =
                std::find(m_routines.begin(), m_routines.end(), name.index) != m_routines.end();
            // own covers all enclosing routines, not only the innermost: inside a procedure nested
            // in f, f alone is still f's result. With arguments the node is a Call and does not
            // come here, so f(n - 1) recurses.
            if (r.function && e.kind == ExprKind::Name && own) {
                index = r.result;
                local = true;
            } else if (r.function && e.kind == ExprKind::Name) {
                e.kind = ExprKind::Call;
                return call(e);
            } else {
                error(r.function ? Code::NotAnArray : Code::NotAFunction, {e.name}, e.place);
                indicesAlone(e);
                return ValueType::Error;
            }
        }
        // A variable whose type was in error: its error is said already.
        if (index < 0) {
            indicesAlone(e);
            return ValueType::Error;
        }
        e.variable = index;
        e.local = local;
        const Variable& var = variableOf(e);
        const Type* type = var.type;
        // Grows with each index, as in m[2][i], for the messages. While it still equals the plain
        // name no index has been used up, which tells x[1] on a scalar from one index too many on
        // an array.
        std::string shown = var.name;
        for (auto& index : e.args) {
            if (type->kind != TypeKind::Array) {
                error(shown == var.name ? Code::NotAnArray : Code::TooManyIndices,
                      {shown, type->name}, e.place);
                indicesAlone(e);
                return ValueType::Error;
            }
            // A wrong index is reported but does not end the walk, so the cell still gets its
            // type. Against the bounds only a constant can be judged here: with 1..10, m[11] is
            // reported and m[i] is not.
            const ValueType got = expression(*index);
            const ValueType wanted = valueTypeOf(*type->index);
            if (got != ValueType::Error && got != wanted) {
                error(Code::TypeMismatch, {valueTypeName(wanted), valueTypeName(got)},
                      index->place);
            } else if (got != ValueType::Error && index->constant &&
                       (index->value < type->low || index->value > type->high)) {
                error(Code::ConstantIndexOutOfBounds,
                      {type->index->indexText(index->value), shown,
                       type->index->indexText(type->low), type->index->indexText(type->high)},
                      index->place);
            }
            shown += "[" + textOf(m_program.source.text, index->place) + "]";
            type = type->element;
        }
        if (type->kind == TypeKind::Array) {
            // arguments() asks for a whole array. The Error returned here comes without a message;
            // m_whole, set to the array's type, is what tells success.
            if (m_wholeArray) {
                m_whole = type;
                return ValueType::Error;
            }
            error(Code::ArrayNeedsIndex, {shown, type->index->indexText(type->low)}, e.place);
            return ValueType::Error;
        }
        // Set after the indices, each of which may have set it for a variable of its own.
        m_whole = type;
        e.width = type->width();
        return valueTypeOf(*type);
    }

    ValueType unary(Expr& e) {
        Expr& operand = *e.args[0];
        // -2147483648 is a number in range, though 2147483648 alone is not.
        const bool literal = e.op == Tok::Minus && operand.kind == ExprKind::Number;
        // typeOf() in place of expression() leaves out the step that takes the width from the
        // value, so the digits are not widened before the sign is applied.
        const ValueType type =
            literal ? (operand.type = typeOf(operand, false)) : expression(operand);
        if (type == ValueType::Error)
            return type;
        // not serves two types: a boolean is flipped, so not true folds to 0, and an integer goes
        // through integerUnary() in 64 bits.
        if (e.op == Tok::Not) {
            e.width = operand.width;
            if (operand.constant &&
                !fold(e, type == ValueType::Boolean
                             ? IntegerResult{!operand.value, {}, {}}
                             : integerUnary(Tok::Not, operand.value, Width::Signed64)))
                return ValueType::Error;
            return type;
        }
        if (type == ValueType::Real) {
            // Carried over so that a signed operand keeps the precision it had.
            e.extended = operand.extended;
            if (operand.constant) {
                e.constant = true;
                e.real = e.op == Tok::Minus ? -operand.real : operand.real;
            }
            return type;
        }
        if (type != ValueType::Integer) {
            error(Code::TypeMismatch, {"integer", valueTypeName(type)}, operand.place);
            return ValueType::Error;
        }
        e.width = unaryWidth(e.op, operand.width);
        if (operand.constant && !fold(e, integerUnary(e.op, operand.value, Width::Signed64)))
            return ValueType::Error;
        return ValueType::Integer;
    }

    ValueType binary(Expr& e) {
        Expr& left = *e.args[0];
        Expr& right = *e.args[1];
        // Both sides are checked before an Error is acted on, so a sum of two different unknown
        // names gives two messages.
        const ValueType a = expression(left);
        const ValueType b = expression(right);
        if (a == ValueType::Error || b == ValueType::Error)
            return ValueType::Error;
        // The slash is real even between integers: 6 / 2 is the real 3, while 6 div 2 stays an
        // integer.
        if (a == ValueType::Real || b == ValueType::Real || e.op == Tok::Slash)
            return realBinary(e, a, b);
        const bool logical = e.op == Tok::And || e.op == Tok::Or || e.op == Tok::Xor;
        ValueType result = ValueType::Integer;
        // A comparison takes two operands of one type and gives a boolean; an integer beside a
        // real has gone to realBinary() already.
        if (relational(e.op)) {
            if (a != b) {
                error(Code::OperandTypes, {opText(e.op), valueTypeName(a), valueTypeName(b)},
                      e.place);
                return ValueType::Error;
            }
            result = ValueType::Boolean;
        } else if (logical && a == ValueType::Boolean && b == ValueType::Boolean) {
            result = ValueType::Boolean;
        } else if (a != ValueType::Integer || b != ValueType::Integer) {
            error(Code::OperandTypes, {opText(e.op), valueTypeName(a), valueTypeName(b)}, e.place);
            return ValueType::Error;
        }
        // Tested before folding, and only for a constant divisor: x div 0 is reported, x div y is
        // not.
        if ((e.op == Tok::Div || e.op == Tok::Mod) && right.constant && right.value == 0) {
            error(Code::ConstantDivisionByZero, {}, right.place);
            return ValueType::Error;
        }
        if (result == ValueType::Integer)
            e.width = binaryWidth(e.op, left.width, right.width);
        // A negative constant beside a qword is converted to one, which the compiler refuses.
        const bool converts = e.op != Tok::Shl && e.op != Tok::Shr && e.op != Tok::Div &&
                              e.op != Tok::Mod && e.op != Tok::And && a == ValueType::Integer;
        // Tries each side as the unsigned 64-bit one. Comparisons count as well as sums, so such
        // an operand compared with -1 is refused. Two constants are let through, to be folded
        // below.
        for (const auto& [qword, other] : {std::pair{&left, &right}, std::pair{&right, &left}})
            if (converts && qword->width == Width::Unsigned64 && !qword->constant &&
                other->constant && other->width == Width::Signed32 && other->value < 0) {
                error(Code::ConstantOutOfRange,
                      {std::to_string(other->value), "qword", "0", "18446744073709551615"},
                      other->place);
                return ValueType::Error;
            }
        // Folded in 64 bits throughout, shifts included: 1 shl 32 is 4294967296.
        if (left.constant && right.constant &&
            !fold(e,
                  integerBinary(e.op, left.value, Width::Signed64, right.value, Width::Signed64)))
            return ValueType::Error;
        return result;
    }

    // An operator with a real operand, or /: in extended when an operand is one, else in double.
    ValueType realBinary(Expr& e, ValueType a, ValueType b) {
        Expr& left = *e.args[0];
        Expr& right = *e.args[1];
        // Reals know only + - * / and the comparisons; div, mod, the shifts and the logical
        // operators are refused even when just one side is real.
        const bool arithmetic =
            e.op == Tok::Plus || e.op == Tok::Minus || e.op == Tok::Star || e.op == Tok::Slash;
        if (!numeric(a) || !numeric(b) || (!arithmetic && !relational(e.op))) {
            error(Code::OperandTypes, {opText(e.op), valueTypeName(a), valueTypeName(b)}, e.place);
            return ValueType::Error;
        }
        e.extended =
            (a == ValueType::Real && left.extended) || (b == ValueType::Real && right.extended);
        if (relational(e.op)) {
            if (left.constant && right.constant) {
                const long double x = realOf(left);
                const long double y = realOf(right);
                e.constant = true;
                // Reduces the two reals to -1, 0 or 1 and applies the same operator to that and 0:
                // 1.5 < 2 becomes -1 < 0, which is true.
                e.value = integerBinary(e.op,
                                        x < y   ? -1
                                        : x > y ? 1
                                                : 0,
                                        Width::Signed64, 0, Width::Signed64)
                              .value;
            }
            return ValueType::Boolean;
        }
        if (e.op == Tok::Slash && right.constant && realOf(right) == 0) {
            error(Code::ConstantDivisionByZero, {}, right.place);
            return ValueType::Error;
        }
        if (left.constant && right.constant) {
            const long double x = realOf(left);
            const long double y = realOf(right);
            const char op = e.op == Tok::Plus    ? '+'
                            : e.op == Tok::Minus ? '-'
                            : e.op == Tok::Star  ? '*'
                                                 : '/';
            e.constant = true;
            // An extended result is computed in long double, the others in double, as the two
            // round differently. The namespace is written out because this member function would
            // otherwise hide the free one of the same name.
            e.real =
                e.extended
                    ? (op == '+'   ? x + y
                       : op == '-' ? x - y
                       : op == '*' ? x * y
                                   : x / y)
                    : pascal::realBinary(op, static_cast<double>(x), static_cast<double>(y)).value;
        }
        return ValueType::Real;
    }

    // The type low() and high() take: a type's name, or a variable or its row as declared;
    // they need no value, so the indices are only checked.
    const Type* typeNamed(Expr& e) {
        // Null means that e gives no type to measure; call() then runs expression() on it to find
        // out what to report.
        if (e.kind != ExprKind::Name && e.kind != ExprKind::Index)
            return nullptr;
        const Name* found = m_scope.find(e.key);
        if (!found)
            return nullptr;
        if (found->kind == Name::Kind::Type && e.kind == ExprKind::Name)
            return found->declared;
        if (found->kind != Name::Kind::Variable || found->index < 0)
            return nullptr;
        const Type* type = found->declared;
        // Each index steps one level in, so for m: array[1..3, 1..4] high(m) is 3 and high(m[1])
        // is 4.
        for (auto& index : e.args) {
            if (type->kind != TypeKind::Array)
                return nullptr;
            expression(*index);
            type = type->element;
        }
        return type;
    }

    // Used for var parameters, which the routine stores through, so the ranges must be equal and
    // not just overlap. Two separate types 1..5 match; 1..5 and 1..6 do not.
    static bool sameOrdinal(const Type& a, const Type& b) {
        return &a == &b || (a.kind == b.kind && a.kind != TypeKind::Array && a.low == b.low &&
                            a.high == b.high);
    }

    // Arrays of the same bounds and elements, as the compiler takes one for the other.
    static bool sameShape(const Type& a, const Type& b) {
        // The recursion ends here, at the scalars. An array beside a scalar fails too, as their
        // kinds differ.
        if (a.kind != TypeKind::Array || b.kind != TypeKind::Array)
            return sameOrdinal(a, b);
        return a.low == b.low && a.high == b.high && a.index->kind == b.index->kind &&
               sameShape(*a.element, *b.element);
    }

    // How a message writes a call of a routine: swap(a, b).
    std::string form(const Routine& r) const {
        std::string text = r.name;
        for (std::size_t i = 0; i < r.params.size(); ++i)
            text += (i == 0 ? "(" : ", ") +
                    m_program.locals[static_cast<std::size_t>(r.params[i])].name;
        return r.params.empty() ? text : text + ")";
    }

    // The arguments of a call of a routine of the program, each checked against its parameter.
    bool arguments(const std::string& name, const Place& place, const Routine& r,
                   const std::vector<Expr*>& args) {
        // With the wrong number of arguments each one is still checked for errors of its own, but
        // not against a parameter.
        if (args.size() != r.params.size()) {
            for (Expr* arg : args)
                expression(*arg);
            error(Code::ArgumentCount, {name, form(r)}, place);
            return false;
        }
        // A bad argument turns ok false but the loop goes on, so one pass tells about each of
        // them.
        bool ok = true;
        for (std::size_t i = 0; i < args.size(); ++i) {
            const Variable& param = m_program.locals[static_cast<std::size_t>(r.params[i])];
            const ParamSyntax::Mode mode = r.modes[i];
            Expr& arg = *args[i];
            // Cleared for each argument, so that a type left by the one before is not compared.
            m_whole = nullptr;
            if (param.array) {
                // An array goes to a parameter of the same named type, whole.
                m_wholeArray = true;
                const ValueType got = expression(arg);
                m_wholeArray = false;
                if (!m_whole || !sameShape(*m_whole, *param.type)) {
                    // Error without m_whole means that expression() has already said why;
                    // otherwise the mismatch is told here.
                    if (got != ValueType::Error || m_whole)
                        error(Code::TypeMismatch,
                              {param.type->name, m_whole ? m_whole->name : valueTypeName(got)},
                              arg.place);
                    ok = false;
                }
                continue;
            }
            if (mode == ParamSyntax::Mode::Var) {
                // A var parameter needs a place to store into: a variable or a cell, not a
                // constant, a sum or the result of a call. target() below also refuses the
                // variable of a for loop in progress, since the routine could change it.
                const Name* named = m_scope.find(arg.key);
                if ((arg.kind != ExprKind::Name && arg.kind != ExprKind::Index) || !named ||
                    named->kind != Name::Kind::Variable) {
                    expression(arg);
                    error(Code::VarArgument, {param.name}, arg.place);
                    ok = false;
                    continue;
                }
                if (!target(arg, "var")) {
                    ok = false;
                    continue;
                }
                // Nothing is converted for var: an integer variable does not fit a real parameter,
                // though by value it would.
                if (m_whole && !sameOrdinal(*m_whole, *param.type)) {
                    error(Code::TypeMismatch, {param.type->name, m_whole->name}, arg.place);
                    ok = false;
                }
                continue;
            }
            // By value an integer may become a real, and a constant must lie in the parameter's
            // range: 300 for a byte is refused.
            const ValueType got = expression(arg);
            const ValueType wanted = valueTypeOf(*param.type);
            if (got == ValueType::Error) {
                ok = false;
            } else if (got != wanted && !(wanted == ValueType::Real && got == ValueType::Integer)) {
                error(Code::TypeMismatch, {valueTypeName(wanted), valueTypeName(got)}, arg.place);
                ok = false;
            } else if (!inRange(arg, *param.type)) {
                ok = false;
            }
        }
        return ok;
    }

    // An expression needs a result, so a procedure is refused, after its arguments have been
    // checked. The result's type comes from the cell that parameters() made before the body was
    // checked, so recursive calls are typed as well.
    ValueType userCall(Expr& e, int index) {
        const Routine& r = m_program.routines[static_cast<std::size_t>(index)];
        if (!r.function) {
            for (auto& arg : e.args)
                expression(*arg);
            error(Code::NotAFunction, {e.name}, e.place);
            return ValueType::Error;
        }
        e.routine = index;
        std::vector<Expr*> args;
        for (auto& arg : e.args)
            args.push_back(arg.get());
        if (!arguments(e.name, e.place, r, args))
            return ValueType::Error;
        const Type& type = *resultType(r);
        e.width = type.width();
        return valueTypeOf(type);
    }

    // The program's names come before the standard ones. A routine of its own named abs is called
    // in place of the built-in, and a variable named abs hides it, so that abs(x) is then an
    // error.
    ValueType call(Expr& e) {
        if (const Name* found = m_scope.find(e.key); found && found->kind == Name::Kind::Routine)
            return userCall(e, found->index);
        const BuiltinInfo* b = m_scope.find(e.key) ? nullptr : findBuiltin(e.key);
        if (!b || b->kind != BuiltinKind::Function) {
            for (auto& arg : e.args)
                expression(*arg);
            if (m_scope.find(e.key))
                error(Code::NotAnArray, {e.name}, e.place);
            else if (b && b->kind == BuiltinKind::Procedure)
                error(Code::NotAFunction, {e.name}, e.place);
            else if (!later(e.name, e.key, e.place))
                unknown(e.name, e.key, e.place, Wanted::Function);
            return ValueType::Error;
        }
        e.builtin = b->id;
        // The table gives each function a fixed upper limit, so there is no -1 to allow for, as
        // there is in procedure().
        if (static_cast<int>(e.args.size()) < b->least ||
            static_cast<int>(e.args.size()) > b->most) {
            error(Code::ArgumentCount, {e.name, b->form}, e.place);
            return ValueType::Error;
        }
        // Settled before e.args[0] is read, as pi has no argument.
        if (b->id == Builtin::Pi) {
            e.extended = true;
            return ValueType::Real;
        }
        Expr& arg = *e.args[0];
        if (b->id == Builtin::Low || b->id == Builtin::High) {
            const Type* type = typeNamed(arg);
            if (!type) {
                const ValueType t = expression(arg);
                if (t != ValueType::Error)
                    error(Code::TypeMismatch, {"array", valueTypeName(t)}, arg.place);
                return ValueType::Error;
            }
            // low and high are constants even for a variable, since they read only its
            // declaration; that lets them serve as bounds. For array[1..10] high gives 10 in the
            // index's type, for a scalar type its own upper end, 255 for byte.
            e.constant = true;
            e.value = b->id == Builtin::Low ? type->low : type->high;
            return type->kind == TypeKind::Array ? valueTypeOf(*type->index) : valueTypeOf(*type);
        }
        const ValueType type = expression(arg);
        if (type == ValueType::Error)
            return type;
        const bool ordinalArgument =
            b->id == Builtin::Ord || b->id == Builtin::Succ || b->id == Builtin::Pred;
        const bool realArgument =
            b->id == Builtin::Abs || b->id == Builtin::Sqr || b->id == Builtin::Sqrt ||
            b->id == Builtin::Round || b->id == Builtin::Trunc || b->id == Builtin::Frac ||
            b->id == Builtin::Int || b->id == Builtin::Ln || b->id == Builtin::Exp ||
            b->id == Builtin::Sin || b->id == Builtin::Cos || b->id == Builtin::Arctan;
        // An integer is accepted where a real is due, so sqrt(9) is real. abs and sqr are held
        // back for integers: sqr(3) goes on to the switch below and stays the integer 9.
        if (realArgument &&
            (type == ValueType::Real ||
             (type == ValueType::Integer && b->id != Builtin::Abs && b->id != Builtin::Sqr))) {
            // sqrt, sqr and abs give a double, round and trunc an int64; the rest an extended.
            if (b->id == Builtin::Round || b->id == Builtin::Trunc) {
                e.width = Width::Signed64;
                return ValueType::Integer;
            }
            e.extended = b->id == Builtin::Abs ? arg.extended
                                               : b->id != Builtin::Sqrt && b->id != Builtin::Sqr;
            return ValueType::Real;
        }
        if (b->id == Builtin::Chr && type == ValueType::Integer) {
            // Only a constant can be judged here: chr(65) becomes the char constant 65, chr(300)
            // is refused.
            if (arg.constant && (arg.value < 0 || arg.value > 255)) {
                error(Code::ConstantOutOfRange, {std::to_string(arg.value), "char", "0", "255"},
                      arg.place);
                return ValueType::Error;
            }
            if (arg.constant) {
                e.constant = true;
                e.value = arg.value;
            }
            return ValueType::Char;
        }
        if (b->id == Builtin::Upcase && type == ValueType::Char) {
            if (arg.constant) {
                e.constant = true;
                e.value = ordOf(charUpcase(chrOf(static_cast<int>(arg.value))));
            }
            return ValueType::Char;
        }
        // What is left works on whole numbers. ord, succ and pred also take a boolean or a char,
        // which are held as numbers anyway.
        if (type != ValueType::Integer &&
            !(ordinalArgument && (type == ValueType::Boolean || type == ValueType::Char))) {
            error(Code::TypeMismatch, {"integer", valueTypeName(type)}, arg.place);
            return ValueType::Error;
        }
        switch (b->id) {
        case Builtin::Odd:
            // Comparing with 0 and not with 1 matters for negative numbers: -3 % 2 is -1 in C++.
            if (arg.constant)
                fold(e, IntegerResult{arg.value % 2 != 0, {}, {}});
            return ValueType::Boolean;
        case Builtin::Ord:
            // A char or boolean is already held as its ordinal number, so ord only changes the
            // type: ord('A') is 65.
            e.width = arg.width;
            if (arg.constant)
                fold(e, IntegerResult{arg.value, {}, {}});
            return ValueType::Integer;
        case Builtin::Succ:
        case Builtin::Pred:
            // Adds or subtracts 1 and keeps the operand's type, so succ('a') is the char 'b'. An
            // overflow of 64 bits is reported by fold().
            e.width = arg.width;
            if (arg.constant &&
                !fold(e, integerBinary(b->id == Builtin::Succ ? Tok::Plus : Tok::Minus, arg.value,
                                       Width::Signed64, 1, Width::Signed64)))
                return ValueType::Error;
            return type;
        case Builtin::Abs:
        case Builtin::Sqr:
            e.width = functionWidth(arg.width);
            // The compiler folds sqr in 64 bits, but abs in its operand's width.
            if (arg.constant &&
                !fold(e, integerFunction(b->id == Builtin::Abs ? "abs" : "sqr", arg.value,
                                         b->id == Builtin::Abs ? arg.width : Width::Signed64)))
                return ValueType::Error;
            return ValueType::Integer;
        default:
            e.width = functionWidth(arg.width);
            return ValueType::Integer;
        }
    }

    // A variable or cell that a statement stores into; false when it cannot be.
    bool target(Expr& e, const char* what) {
        if (e.kind != ExprKind::Name && e.kind != ExprKind::Index) {
            expression(e);
            error(Code::ReadNeedsInteger, {what}, e.place);
            return false;
        }
        // true, false and maxint too: they have no place in the state to store into.
        if (const Name* found = m_scope.find(e.key); found && found->kind == Name::Kind::Constant) {
            error(Code::ConstantAssigned, {e.name}, e.place);
            return false;
        }
        if (expression(e) == ValueType::Error)
            return false;
        // A function's name outside its own body was taken for a call.
        if (e.kind == ExprKind::Call) {
            error(Code::RoutineAssigned, {e.name}, e.place);
            return false;
        }
        // Only a plain name can be a loop variable, so cells skip the search. m_loops holds the
        // for loops around this statement, which makes i := 1 an error inside for i and allows it
        // after the loop.
        if (e.kind == ExprKind::Name &&
            std::find(m_loops.begin(), m_loops.end(), loopId(e)) != m_loops.end()) {
            error(Code::LoopVariableAssigned, {e.name}, e.place);
            return false;
        }
        return true;
    }

    // The ordinal type a checked target stores into.
    const Type& targetType(const Expr& e) const {
        // Only for an expression that target() accepted: it steps into one element for each index
        // and ends at the scalar type that holds the range.
        const Type* type = variableOf(e).type;
        for (std::size_t i = 0; i < e.args.size(); ++i)
            type = type->element;
        return *type;
    }

    // True means no objection, not that the value was tested: a value that is not constant passes,
    // and so do kinds other than integer and char. 300 into a byte is reported with the type's
    // limits.
    bool inRange(const Expr& value, const Type& type) {
        if (value.constant && (type.kind == TypeKind::Integer || type.kind == TypeKind::Char) &&
            (value.value < type.low || value.value > type.high)) {
            error(Code::ConstantOutOfRange,
                  {std::to_string(value.value), type.name, type.indexText(type.low),
                   type.indexText(type.high)},
                  value.place);
            return false;
        }
        return true;
    }

    void condition(Expr& e) {
        const ValueType type = expression(e);
        if (type != ValueType::Error && type != ValueType::Boolean)
            error(Code::TypeMismatch, {"boolean", valueTypeName(type)}, e.place);
    }

    // loopDepth counts the loops around s within the current body. Only while, repeat and for
    // raise it, so a break inside an if inside a while still sees 1.
    void statement(Stmt& s, int loopDepth) {
        switch (s.kind) {
        case StmtKind::Empty:
            break;
        case StmtKind::Compound:
            for (auto& inner : s.body)
                statement(*inner, loopDepth);
            break;
        case StmtKind::Assign: {
            // Both sides are checked before a failure of either ends the case, so each gets its
            // message.
            const bool ok = target(*s.target, ":=");
            const ValueType value = expression(*s.value);
            if (!ok || value == ValueType::Error)
                break;
            // An integer becomes a real where one is stored, never the other way.
            if (value != s.target->type &&
                !(s.target->type == ValueType::Real && value == ValueType::Integer)) {
                error(Code::TypeMismatch, {valueTypeName(s.target->type), valueTypeName(value)},
                      s.value->place);
                break;
            }
            // The answer is ignored, as nothing further depends on it: the message alone keeps the
            // program from being lowered.
            inRange(*s.value, targetType(*s.target));
            break;
        }
        case StmtKind::If:
            condition(*s.condition);
            for (auto& inner : s.body)
                statement(*inner, loopDepth);
            break;
        case StmtKind::While:
            condition(*s.condition);
            statement(*s.body[0], loopDepth + 1);
            break;
        case StmtKind::Repeat:
            for (auto& inner : s.body)
                statement(*inner, loopDepth + 1);
            condition(*s.condition);
            break;
        case StmtKind::For:
            forLoop(s, loopDepth);
            break;
        case StmtKind::Call:
            procedure(s, loopDepth);
            break;
        case StmtKind::Case:
            caseStatement(s, loopDepth);
            break;
        }
    }

    void caseStatement(Stmt& s, int loopDepth) {
        const ValueType selector = expression(*s.condition);
        if (selector != ValueType::Error && selector != ValueType::Integer &&
            selector != ValueType::Boolean && selector != ValueType::Char) {
            error(Code::TypeMismatch, {"integer", valueTypeName(selector)}, s.condition->place);
        }
        // Each value may lead to one branch: the ranges so far, to find a label again.
        std::vector<std::pair<std::int64_t, std::int64_t>> taken;
        for (CaseArm& arm : s.arms) {
            for (auto& [low, high] : arm.labels) {
                const auto from = ordinalConstant(*low);
                // A single label is treated as a range of one, 5 as 5..5, so the overlap test
                // below handles both forms.
                const auto to = high ? ordinalConstant(*high) : from;
                if (!from || !to)
                    continue;
                for (const auto& label : {from, to})
                    if (selector != ValueType::Error && label->second != selector)
                        error(Code::TypeMismatch,
                              {valueTypeName(selector), valueTypeName(label->second)},
                              (label == from ? *low : *high).place);
                if (from->first > to->first) {
                    error(Code::EmptyBounds,
                          {std::to_string(from->first), std::to_string(to->first)}, low->place);
                    continue;
                }
                // Two ranges meet when each begins no later than the other ends. After 1..5, the
                // label 4..8 passes 4 <= 5 and 1 <= 8, and the first shared value, the larger
                // start 4, is named. The search stops at the first clash.
                for (const auto& [a, b] : taken)
                    if (from->first <= b && a <= to->first) {
                        error(Code::DuplicateCaseLabel, {std::to_string(std::max(a, from->first))},
                              low->place);
                        break;
                    }
                // Kept even after an overlap, so later labels are compared with this range too.
                taken.emplace_back(from->first, to->first);
            }
            statement(*arm.body, loopDepth);
        }
        for (auto& inner : s.body)
            statement(*inner, loopDepth);
    }

    void forLoop(Stmt& s, int loopDepth) {
        Expr& var = *s.target;
        bool ok = true;
        // A variable is resolved here without target() or expression(), so its index, local flag
        // and type have to be set by hand. Arrays, booleans and reals are refused, since the loop
        // counts through integers or chars.
        const Name* found = m_scope.find(var.key);
        if (found && found->kind == Name::Kind::Variable) {
            var.variable = found->index;
            if (var.variable < 0) {
                ok = false;
            } else {
                var.local = found->local;
                const Variable& v = variableOf(var);
                if (v.array || v.type->boolean() || v.type->isReal()) {
                    error(Code::LoopVariableNotInteger, {v.array ? "array" : v.type->name},
                          var.place);
                    ok = false;
                } else if (std::find(m_loops.begin(), m_loops.end(), loopId(var)) !=
                           m_loops.end()) {
                    // An inner for over the same variable would change the counter of the outer
                    // one.
                    error(Code::LoopVariableAssigned, {var.name}, var.place);
                    ok = false;
                }
            }
            var.type = ok && variableOf(var).type->kind == TypeKind::Char ? ValueType::Char
                                                                          : ValueType::Integer;
        } else {
            ok = target(var, "for");
        }
        // The bounds are of the variable's type: integers, or chars for a char.
        const ValueType wanted = var.type == ValueType::Char ? ValueType::Char : ValueType::Integer;
        for (Expr* bound : {s.value.get(), s.limit.get()}) {
            const ValueType type = expression(*bound);
            if (type != ValueType::Error && type != wanted)
                error(Code::TypeMismatch, {valueTypeName(wanted), valueTypeName(type)},
                      bound->place);
        }
        // Pushed after the bounds, as the ban on assigning the variable belongs to the body. Push
        // and pop hang on the same ok, which keeps the list balanced.
        if (ok)
            m_loops.push_back(loopId(var));
        statement(*s.body[0], loopDepth + 1);
        if (ok)
            m_loops.pop_back();
    }

    void procedure(Stmt& s, int loopDepth) {
        if (const Name* found = m_scope.find(s.key); found && found->kind == Name::Kind::Routine) {
            // A function's call may stand as a statement too: its result is dropped.
            s.routine = found->index;
            std::vector<Expr*> args;
            // The items have the shape that write uses, so a width may be attached: p(x:5) is
            // refused, yet x is still checked as an argument.
            for (WriteItem& item : s.items) {
                if (item.width)
                    error(Code::Expected, {"')'", "':'"}, item.width->place);
                args.push_back(item.value.get());
            }
            arguments(s.name, s.place, m_program.routines[static_cast<std::size_t>(found->index)],
                      args);
            return;
        }
        // As in call(), an entry in the scope hides the standard routine; b is then null, and the
        // name is reported as no procedure.
        const BuiltinInfo* b = m_scope.find(s.key) ? nullptr : findBuiltin(s.key);
        if (!b || b->kind != BuiltinKind::Procedure) {
            for (auto& item : s.items)
                expression(*item.value);
            if (m_scope.find(s.key) || (b && b->kind == BuiltinKind::Function))
                error(Code::NotAProcedure, {s.name}, s.place);
            else if (!later(s.name, s.key, s.place))
                unknown(s.name, s.key, s.place, Wanted::Procedure);
            return;
        }
        s.builtin = b->id;
        // write, writeln, read and readln have -1 as their most and skip the test; inc, by
        // contrast, needs 1 or 2 arguments.
        if (b->most >= 0 && (static_cast<int>(s.items.size()) < b->least ||
                             static_cast<int>(s.items.size()) > b->most)) {
            error(Code::ArgumentCount, {s.name, b->form}, s.place);
            return;
        }
        switch (b->id) {
        case Builtin::Write:
        case Builtin::Writeln:
            for (WriteItem& item : s.items) {
                // The one place that allows a string literal; elsewhere 'ab' is refused.
                expression(*item.value, true);
                // Both are optional and null when absent. They need not be constant: an integer
                // variable will do as a width.
                for (Expr* width : {item.width.get(), item.decimals.get()}) {
                    if (!width)
                        continue;
                    const ValueType type = expression(*width);
                    if (type != ValueType::Error && type != ValueType::Integer)
                        error(Code::WidthNeedsInteger, {}, width->place);
                }
                // Decimals after the width are for a real only, as the compiler has it.
                if (item.decimals && item.value->type != ValueType::Real &&
                    item.value->type != ValueType::Error)
                    error(Code::TypeMismatch, {"real", valueTypeName(item.value->type)},
                          item.value->place);
            }
            break;
        case Builtin::Read:
        case Builtin::Readln:
            for (WriteItem& item : s.items) {
                if (item.width) {
                    error(Code::ReadNeedsInteger, {s.name}, item.width->place);
                    continue;
                }
                // target() must come first, as it sets the type tested next. Integers, reals and
                // chars can be read; a boolean cannot.
                if (target(*item.value, b->name) && item.value->type != ValueType::Integer &&
                    item.value->type != ValueType::Real && item.value->type != ValueType::Char)
                    error(Code::ReadNeedsInteger, {s.name}, item.value->place);
            }
            break;
        case Builtin::Inc:
        case Builtin::Dec:
            // inc and dec take integers only: a char or a boolean is refused here, though succ and
            // pred accept them.
            if (target(*s.items[0].value, b->name) && s.items[0].value->type != ValueType::Integer)
                error(Code::TypeMismatch, {"integer", valueTypeName(s.items[0].value->type)},
                      s.items[0].value->place);
            if (s.items.size() == 2) {
                const ValueType step = expression(*s.items[1].value);
                if (step != ValueType::Error && step != ValueType::Integer)
                    error(Code::TypeMismatch, {"integer", valueTypeName(step)},
                          s.items[1].value->place);
            }
            break;
        case Builtin::Break:
        case Builtin::Continue:
            if (loopDepth == 0)
                error(Code::OutsideLoop, {s.name}, s.place);
            break;
        case Builtin::Exit:
            if (s.items.size() == 1) {
                Expr& value = *s.items[0].value;
                // exit alone is accepted anywhere, but a value needs the innermost routine to be a
                // function; a procedure nested in a function does not count. The value then
                // follows the rules of an assignment to the result.
                const Routine* r = current();
                if (!r || !r->function) {
                    expression(value);
                    error(Code::ExitValueOutsideFunction, {}, s.place);
                    break;
                }
                const Type& type = *resultType(*r);
                const ValueType got = expression(value);
                if (got != ValueType::Error && got != valueTypeOf(type) &&
                    !(type.isReal() && got == ValueType::Integer))
                    error(Code::TypeMismatch,
                          {valueTypeName(valueTypeOf(type)), valueTypeName(got)}, value.place);
                else if (got != ValueType::Error)
                    inRange(value, type);
            }
            break;
        default:
            break;
        }
    }

    // Written to in place: the tree, the types, the routines and the variables all belong to the
    // caller's program.
    Program& m_program;
    Scope m_scope;
    // The routines whose bodies are being checked, innermost last.
    std::vector<int> m_routines;
    // While an argument is checked for a parameter of an array type: a whole array is allowed,
    // and the type of what an argument names is kept.
    bool m_wholeArray = false;
    // Set by reference() to the type of the scalar or whole array it resolved last, and cleared by
    // arguments() before each argument.
    const Type* m_whole = nullptr;
    std::map<const TypeSyntax*, const Type*> m_resolved;
    // Keys already reported as unknown; the set is not cleared between routines.
    std::set<std::string> m_unknown;
    // Ids from loopId(): globals keep their index from 0 up and locals count down from -2, so the
    // two cannot meet. Local 0 is -2, local 3 is -5.
    std::vector<int> m_loops;
    std::vector<Message> m_errors;
    std::int64_t m_arrayCells = 0;
    bool m_tooManyCells = false;
};

} // namespace

// Each call uses a fresh Checker but appends to the lists in program, so a program is to be
// checked once. An empty result means that the tree is annotated and can be lowered.
std::vector<Message> checkNames(Program& program) {
    return Checker(program).run();
}

} // namespace pascal
