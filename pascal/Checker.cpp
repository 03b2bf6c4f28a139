#include "Integers.h"
#include "Program.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <utility>

namespace pascal {

namespace {

const char* const kProcedures[] = {"write", "writeln", "read", "readln", "randomize",
                                   "inc",   "dec",     "exit", "break",  "continue"};
const char* const kFunctions[] = {"abs", "sqr", "odd", "random"};

bool contains(const char* const* begin, const char* const* end, const std::string& key) {
    return std::any_of(begin, end, [&](const char* name) { return key == name; });
}

bool isProcedure(const std::string& key) {
    return contains(std::begin(kProcedures), std::end(kProcedures), key);
}

bool isFunction(const std::string& key) {
    return contains(std::begin(kFunctions), std::end(kFunctions), key);
}

const char* valueTypeName(ValueType type) {
    switch (type) {
    case ValueType::Integer:
        return "integer";
    case ValueType::Boolean:
        return "boolean";
    case ValueType::Text:
        return "string";
    case ValueType::Error:
        break;
    }
    return "?";
}

ValueType valueTypeOf(BaseType type) {
    return type == BaseType::Boolean ? ValueType::Boolean : ValueType::Integer;
}

std::string opText(Tok op) {
    switch (op) {
    case Tok::Plus:
        return "+";
    case Tok::Minus:
        return "-";
    case Tok::Star:
        return "*";
    case Tok::Div:
        return "div";
    case Tok::Mod:
        return "mod";
    case Tok::And:
        return "and";
    case Tok::Or:
        return "or";
    case Tok::Xor:
        return "xor";
    case Tok::Not:
        return "not";
    case Tok::Shl:
        return "shl";
    case Tok::Shr:
        return "shr";
    case Tok::Equal:
        return "=";
    case Tok::NotEqual:
        return "<>";
    case Tok::Less:
        return "<";
    case Tok::LessEqual:
        return "<=";
    case Tok::Greater:
        return ">";
    case Tok::GreaterEqual:
        return ">=";
    default:
        return "?";
    }
}

bool relational(Tok k) {
    return k == Tok::Equal || k == Tok::NotEqual || k == Tok::Less || k == Tok::LessEqual ||
           k == Tok::Greater || k == Tok::GreaterEqual;
}

struct Name {
    enum class Kind { Constant, Variable } kind = Kind::Constant;
    int index = 0;
    std::int64_t value = 0;
    ValueType type = ValueType::Integer;
    int line = 0;
    // As declared, for "did you mean".
    std::string spelled;
};

// As compilers do, the list stops: a file of nonsense costs no more than this.
constexpr std::size_t kMostErrors = 50;

class Checker {
public:
    explicit Checker(Program& program) : m_program(program) {}

    std::vector<Message> run() {
        m_names["true"] = {Name::Kind::Constant, 0, 1, ValueType::Boolean, 0, {}};
        m_names["false"] = {Name::Kind::Constant, 0, 0, ValueType::Boolean, 0, {}};
        m_names["maxint"] = {Name::Kind::Constant, 0, kMost, ValueType::Integer, 0, {}};
        for (ConstDecl& c : m_program.syntax.constants)
            constant(c);
        for (VarDecl& v : m_program.syntax.variables)
            variable(v);
        statement(*m_program.syntax.body, 0);
        std::stable_sort(m_errors.begin(), m_errors.end(), [](const Message& a, const Message& b) {
            return a.line != b.line ? a.line < b.line : a.column < b.column;
        });
        return m_errors;
    }

private:
    void error(Code code, std::vector<std::string> args, const Place& place) {
        if (m_errors.size() < kMostErrors)
            m_errors.push_back({code, std::move(args), place.line, place.column});
    }

    bool declare(const std::string& key, const std::string& name, const Place& place, Name entry) {
        const auto found = m_names.find(key);
        if (found != m_names.end() && found->second.line > 0) {
            error(Code::Duplicate, {name, std::to_string(found->second.line)}, place);
            return false;
        }
        entry.line = place.line;
        entry.spelled = name;
        m_names[key] = entry;
        return true;
    }

    void constant(ConstDecl& c) {
        const ValueType type = expression(*c.value);
        Name entry{Name::Kind::Constant, 0, 0, type, 0, {}};
        if (type != ValueType::Error) {
            if (!c.value->constant)
                error(Code::NotConstant, {}, c.value->place);
            else
                entry.value = c.value->value;
        }
        declare(c.key, c.name, c.place, entry);
    }

    std::optional<std::int64_t> bound(Expr& e) {
        const ValueType type = expression(e);
        if (type == ValueType::Error)
            return std::nullopt;
        if (type != ValueType::Integer) {
            error(Code::TypeMismatch, {"integer", valueTypeName(type)}, e.place);
            return std::nullopt;
        }
        if (!e.constant) {
            error(Code::NotConstant, {}, e.place);
            return std::nullopt;
        }
        if (e.value < kLeast || e.value > kMost) {
            error(
                Code::ConstantOutOfRange,
                {std::to_string(e.value), "integer", std::to_string(kLeast), std::to_string(kMost)},
                e.place);
            return std::nullopt;
        }
        return e.value;
    }

    void variable(VarDecl& v) {
        Variable var;
        var.name = v.name;
        var.type = v.type->base;
        var.line = v.place.line;
        var.array = v.type->array;
        // The bounds of names declared together are checked once.
        if (var.array) {
            auto known = m_bounds.find(v.type.get());
            if (known == m_bounds.end()) {
                std::pair<std::int64_t, std::int64_t> bounds{0, -1};
                const auto low = bound(*v.type->low);
                const auto high = bound(*v.type->high);
                if (low && high) {
                    if (*low > *high)
                        error(Code::EmptyBounds, {std::to_string(*low), std::to_string(*high)},
                              v.type->low->place);
                    else if (*high - *low + 1 > kMostCells)
                        error(
                            Code::ArrayTooLarge,
                            {v.name, std::to_string(*high - *low + 1), std::to_string(kMostCells)},
                            v.type->place);
                    else
                        bounds = {*low, *high};
                }
                known = m_bounds.emplace(v.type.get(), bounds).first;
            }
            if (known->second.first > known->second.second) {
                // Still declared, so that its uses are not unknown names; with its bounds in
                // error the program never runs.
                var.low = 0;
                var.high = 0;
            } else {
                var.low = static_cast<int>(known->second.first);
                var.high = static_cast<int>(known->second.second);
            }
        }
        var.slot = m_program.slots;
        const int index = static_cast<int>(m_program.variables.size());
        if (declare(v.key, v.name, v.place,
                    {Name::Kind::Variable, index, 0, valueTypeOf(var.type), 0, {}})) {
            if (var.array) {
                m_arrayCells += var.cells();
                // Once, at the array that passes the limit: every later one passes it too.
                if (m_arrayCells > kMostCellsInAll && !m_tooManyCells) {
                    m_tooManyCells = true;
                    error(Code::TooManyCells,
                          {v.name, std::to_string(m_arrayCells), std::to_string(kMostCellsInAll)},
                          v.place);
                }
            }
            m_program.slots += var.cells();
            m_program.variables.push_back(std::move(var));
        }
    }

    std::string suggestion(const std::string& key, bool statement) const {
        // A name this long is no typing slip, and comparing it would cost its length squared
        // at every pause in the typing.
        if (key.size() > kMostHintedName)
            return {};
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
        for (const auto& [candidate, entry] : m_names)
            if (entry.line > 0)
                consider(candidate, entry.spelled);
        if (statement)
            for (const char* name : kProcedures)
                consider(name, name);
        else
            for (const char* name : kFunctions)
                consider(name, name);
        return best;
    }

    void unknown(const std::string& name, const std::string& key, const Place& place,
                 bool statement) {
        if (!m_unknown.insert(key).second || m_errors.size() >= kMostErrors)
            return;
        const std::string near = suggestion(key, statement);
        if (near.empty())
            error(Code::UnknownName, {name}, place);
        else
            error(Code::UnknownNameSuggestion, {name, near}, place);
    }

    // Folds a constant's result, computed in 64 bits as the compiler computes it.
    bool fold(Expr& e, const IntegerResult& result) {
        if (result.error) {
            error(Code::ConstantOverflow, {}, e.place);
            return false;
        }
        e.constant = true;
        e.value = result.value;
        return true;
    }

    ValueType expression(Expr& e, bool textAllowed = false) {
        e.type = typeOf(e, textAllowed);
        // A constant is held as its value needs; the rest as its operator says.
        if (e.type == ValueType::Integer && e.constant)
            e.width = widthOfValue(e.value);
        return e.type;
    }

    ValueType typeOf(Expr& e, bool textAllowed) {
        switch (e.kind) {
        case ExprKind::Number:
            e.constant = true;
            return ValueType::Integer;
        case ExprKind::Text:
            if (!textAllowed) {
                error(Code::RefusedStringValue, {}, e.place);
                return ValueType::Error;
            }
            return ValueType::Text;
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

    ValueType reference(Expr& e) {
        const auto found = m_names.find(e.key);
        if (found == m_names.end()) {
            if (isProcedure(e.key))
                error(Code::NotAFunction, {e.name}, e.place);
            else if (isFunction(e.key))
                error(Code::ArgumentCount,
                      {e.name, e.key == "random" ? "random(n)" : e.key + "(x)"}, e.place);
            else
                unknown(e.name, e.key, e.place, false);
            if (e.kind == ExprKind::Index)
                expression(*e.args[0]);
            return ValueType::Error;
        }
        const Name& name = found->second;
        if (name.kind == Name::Kind::Constant) {
            if (e.kind == ExprKind::Index) {
                error(Code::NotAnArray, {e.name}, e.place);
                return ValueType::Error;
            }
            e.constant = true;
            e.value = name.value;
            return name.type;
        }
        const Variable& var = m_program.variables[static_cast<std::size_t>(name.index)];
        e.variable = name.index;
        e.width = var.type == BaseType::Byte   ? Width::Unsigned8
                  : var.type == BaseType::Word ? Width::Unsigned16
                                               : Width::Signed32;
        if (e.kind == ExprKind::Name) {
            if (var.array) {
                error(Code::ArrayNeedsIndex, {var.name, std::to_string(var.low)}, e.place);
                return ValueType::Error;
            }
            return valueTypeOf(var.type);
        }
        if (!var.array) {
            error(Code::NotAnArray, {var.name}, e.place);
            expression(*e.args[0]);
            return ValueType::Error;
        }
        Expr& index = *e.args[0];
        const ValueType type = expression(index);
        if (type != ValueType::Error && type != ValueType::Integer)
            error(Code::TypeMismatch, {"integer", valueTypeName(type)}, index.place);
        else if (type == ValueType::Integer && index.constant &&
                 (index.value < var.low || index.value > var.high))
            error(Code::ConstantIndexOutOfBounds,
                  {std::to_string(index.value), var.name, std::to_string(var.low),
                   std::to_string(var.high)},
                  index.place);
        return valueTypeOf(var.type);
    }

    ValueType unary(Expr& e) {
        Expr& operand = *e.args[0];
        // -2147483648 is a number in range, though 2147483648 alone is not.
        const bool literal = e.op == Tok::Minus && operand.kind == ExprKind::Number;
        const ValueType type =
            literal ? (operand.type = typeOf(operand, false)) : expression(operand);
        if (type == ValueType::Error)
            return type;
        if (e.op == Tok::Not) {
            e.width = operand.width;
            if (operand.constant &&
                !fold(e, type == ValueType::Boolean
                             ? IntegerResult{!operand.value, {}, {}}
                             : integerUnary(Tok::Not, operand.value, Width::Signed64)))
                return ValueType::Error;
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
        const ValueType a = expression(left);
        const ValueType b = expression(right);
        if (a == ValueType::Error || b == ValueType::Error)
            return ValueType::Error;
        const bool logical = e.op == Tok::And || e.op == Tok::Or || e.op == Tok::Xor;
        ValueType result = ValueType::Integer;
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
        if ((e.op == Tok::Div || e.op == Tok::Mod) && right.constant && right.value == 0) {
            error(Code::ConstantDivisionByZero, {}, right.place);
            return ValueType::Error;
        }
        if (result == ValueType::Integer)
            e.width = binaryWidth(e.op, left.width, right.width);
        // A negative constant beside a qword is converted to one, which the compiler refuses.
        const bool converts = e.op != Tok::Shl && e.op != Tok::Shr && e.op != Tok::Div &&
                              e.op != Tok::Mod && e.op != Tok::And && a == ValueType::Integer;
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

    ValueType call(Expr& e) {
        if (!isFunction(e.key) || m_names.count(e.key)) {
            for (auto& arg : e.args)
                expression(*arg);
            if (m_names.count(e.key))
                error(Code::NotAnArray, {e.name}, e.place);
            else if (isProcedure(e.key))
                error(Code::NotAFunction, {e.name}, e.place);
            else
                unknown(e.name, e.key, e.place, false);
            return ValueType::Error;
        }
        const std::string form = e.key == "random" ? "random(n)" : e.key + "(x)";
        if (e.args.size() != 1) {
            error(Code::ArgumentCount, {e.name, form}, e.place);
            return ValueType::Error;
        }
        Expr& arg = *e.args[0];
        const ValueType type = expression(arg);
        if (type == ValueType::Error)
            return type;
        if (type != ValueType::Integer) {
            error(Code::TypeMismatch, {"integer", valueTypeName(type)}, arg.place);
            return ValueType::Error;
        }
        if (e.key == "odd") {
            if (arg.constant)
                fold(e, IntegerResult{arg.value % 2 != 0, {}, {}});
            return ValueType::Boolean;
        }
        e.width = functionWidth(arg.width);
        // The compiler folds sqr in 64 bits, but abs in its operand's width.
        if (arg.constant && (e.key == "abs" || e.key == "sqr") &&
            !fold(e,
                  integerFunction(e.key, arg.value, e.key == "abs" ? arg.width : Width::Signed64)))
            return ValueType::Error;
        return ValueType::Integer;
    }

    // A variable or cell that a statement stores into; false when it cannot be.
    bool target(Expr& e, const char* what) {
        if (e.kind != ExprKind::Name && e.kind != ExprKind::Index) {
            expression(e);
            error(Code::ReadNeedsInteger, {what}, e.place);
            return false;
        }
        // true, false and maxint too: they have no place in the state to store into.
        const auto found = m_names.find(e.key);
        if (found != m_names.end() && found->second.kind == Name::Kind::Constant) {
            error(Code::ConstantAssigned, {e.name}, e.place);
            return false;
        }
        if (expression(e) == ValueType::Error)
            return false;
        if (e.kind == ExprKind::Name &&
            std::find(m_loops.begin(), m_loops.end(), e.variable) != m_loops.end()) {
            error(Code::LoopVariableAssigned, {e.name}, e.place);
            return false;
        }
        return true;
    }

    void rangeOfConstant(const Expr& value, int variable) {
        const Variable& var = m_program.variables[static_cast<std::size_t>(variable)];
        if (value.constant && var.type != BaseType::Boolean &&
            (value.value < var.least() || value.value > var.most()))
            error(Code::ConstantOutOfRange,
                  {std::to_string(value.value), typeName(var.type), std::to_string(var.least()),
                   std::to_string(var.most())},
                  value.place);
    }

    void condition(Expr& e) {
        const ValueType type = expression(e);
        if (type != ValueType::Error && type != ValueType::Boolean)
            error(Code::TypeMismatch, {"boolean", valueTypeName(type)}, e.place);
    }

    void statement(Stmt& s, int loopDepth) {
        switch (s.kind) {
        case StmtKind::Empty:
            break;
        case StmtKind::Compound:
            for (auto& inner : s.body)
                statement(*inner, loopDepth);
            break;
        case StmtKind::Assign: {
            const bool ok = target(*s.target, ":=");
            const ValueType value = expression(*s.value);
            if (!ok || value == ValueType::Error)
                break;
            if (value != s.target->type) {
                error(Code::TypeMismatch, {valueTypeName(s.target->type), valueTypeName(value)},
                      s.value->place);
                break;
            }
            rangeOfConstant(*s.value, s.target->variable);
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
        }
    }

    void forLoop(Stmt& s, int loopDepth) {
        Expr& var = *s.target;
        bool ok = true;
        const auto found = m_names.find(var.key);
        if (found != m_names.end() && found->second.kind == Name::Kind::Variable) {
            var.variable = found->second.index;
            const Variable& v = m_program.variables[static_cast<std::size_t>(var.variable)];
            if (v.array || v.type == BaseType::Boolean) {
                error(Code::LoopVariableNotInteger, {v.array ? "array" : typeName(v.type)},
                      var.place);
                ok = false;
            } else if (std::find(m_loops.begin(), m_loops.end(), var.variable) != m_loops.end()) {
                error(Code::LoopVariableAssigned, {var.name}, var.place);
                ok = false;
            }
            var.type = ValueType::Integer;
        } else {
            ok = target(var, "for");
        }
        for (Expr* bound : {s.value.get(), s.limit.get()}) {
            const ValueType type = expression(*bound);
            if (type != ValueType::Error && type != ValueType::Integer)
                error(Code::TypeMismatch, {"integer", valueTypeName(type)}, bound->place);
        }
        if (ok)
            m_loops.push_back(var.variable);
        statement(*s.body[0], loopDepth + 1);
        if (ok)
            m_loops.pop_back();
    }

    void procedure(Stmt& s, int loopDepth) {
        const std::string& k = s.key;
        if (!isProcedure(k) || m_names.count(k)) {
            for (auto& item : s.items)
                expression(*item.value);
            if (m_names.count(k) || isFunction(k))
                error(Code::NotAProcedure, {s.name}, s.place);
            else
                unknown(s.name, k, s.place, true);
            return;
        }
        const auto count = [&](std::size_t least, std::size_t most, const char* form) {
            if (s.items.size() < least || s.items.size() > most) {
                error(Code::ArgumentCount, {s.name, form}, s.place);
                return false;
            }
            return true;
        };
        if (k == "write" || k == "writeln") {
            for (WriteItem& item : s.items) {
                expression(*item.value, true);
                if (item.width) {
                    const ValueType width = expression(*item.width);
                    if (width != ValueType::Error && width != ValueType::Integer)
                        error(Code::WidthNeedsInteger, {}, item.width->place);
                }
            }
        } else if (k == "read" || k == "readln") {
            for (WriteItem& item : s.items) {
                if (item.width) {
                    error(Code::ReadNeedsInteger, {s.name}, item.width->place);
                    continue;
                }
                if (target(*item.value, k == "read" ? "read" : "readln") &&
                    item.value->type != ValueType::Integer)
                    error(Code::ReadNeedsInteger, {s.name}, item.value->place);
            }
        } else if (k == "inc" || k == "dec") {
            if (!count(1, 2, k == "inc" ? "inc(x) or inc(x, 2)" : "dec(x) or dec(x, 2)"))
                return;
            if (target(*s.items[0].value, k == "inc" ? "inc" : "dec") &&
                s.items[0].value->type != ValueType::Integer)
                error(Code::TypeMismatch, {"integer", valueTypeName(s.items[0].value->type)},
                      s.items[0].value->place);
            if (s.items.size() == 2) {
                const ValueType step = expression(*s.items[1].value);
                if (step != ValueType::Error && step != ValueType::Integer)
                    error(Code::TypeMismatch, {"integer", valueTypeName(step)},
                          s.items[1].value->place);
            }
        } else {
            if (!count(0, 0, k == "randomize" ? "randomize" : k.c_str()))
                return;
            if ((k == "break" || k == "continue") && loopDepth == 0)
                error(Code::OutsideLoop, {s.name}, s.place);
        }
    }

    Program& m_program;
    std::map<std::string, Name> m_names;
    std::map<const DeclaredType*, std::pair<std::int64_t, std::int64_t>> m_bounds;
    std::set<std::string> m_unknown;
    std::vector<int> m_loops;
    std::vector<Message> m_errors;
    std::int64_t m_arrayCells = 0;
    bool m_tooManyCells = false;
};

// Flattens the tree into steps and jumps.
class Compiler {
public:
    explicit Compiler(Program& program) : m_program(program) {}

    void run() {
        const Stmt& body = *m_program.syntax.body;
        m_program.entry = 0;
        statement(body, nullptr);
        const int end = emit(OpKind::End, &body, body.finalEnd);
        m_program.ops[static_cast<std::size_t>(end)].text = "end.";
        m_program.ops[static_cast<std::size_t>(end)].next = end;
        for (const int exit : m_exits)
            m_program.ops[static_cast<std::size_t>(exit)].next = end;
    }

private:
    struct Loop {
        std::vector<int> breaks;
        std::vector<int> continues;
    };

    Op& at(int index) { return m_program.ops[static_cast<std::size_t>(index)]; }
    int here() const { return static_cast<int>(m_program.ops.size()); }

    int emit(OpKind kind, const Stmt* stmt, const Place& place) {
        Op op;
        op.kind = kind;
        op.stmt = stmt;
        op.line = place.line;
        op.column = place.column;
        op.text = textOf(m_program.source.text, place);
        op.next = here() + 1;
        m_program.ops.push_back(std::move(op));
        return here() - 1;
    }

    void statement(const Stmt& s, Loop* loop) {
        switch (s.kind) {
        case StmtKind::Empty:
            break;
        case StmtKind::Compound:
            for (const auto& inner : s.body)
                statement(*inner, loop);
            break;
        case StmtKind::Assign:
            emit(OpKind::Assign, &s, s.place);
            break;
        case StmtKind::Call:
            call(s, loop);
            break;
        case StmtKind::If: {
            const int test = emit(OpKind::Condition, &s, s.header);
            at(test).condition = s.condition.get();
            if (s.body[0])
                statement(*s.body[0], loop);
            if (s.body.size() > 1) {
                const int skip = emit(OpKind::Jump, nullptr, {});
                at(test).other = here();
                statement(*s.body[1], loop);
                at(skip).next = here();
            } else {
                at(test).other = here();
            }
            break;
        }
        case StmtKind::While: {
            Loop inner;
            const int test = emit(OpKind::Condition, &s, s.header);
            at(test).condition = s.condition.get();
            at(test).loopStep = true;
            statement(*s.body[0], &inner);
            const int back = emit(OpKind::Jump, nullptr, {});
            at(back).next = test;
            at(test).other = here();
            close(inner, here(), test);
            break;
        }
        case StmtKind::Repeat: {
            Loop inner;
            const int start = here();
            for (const auto& body : s.body)
                statement(*body, &inner);
            const int test = emit(OpKind::Condition, &s, s.until);
            at(test).condition = s.condition.get();
            at(test).loopStep = true;
            at(test).next = here();
            at(test).other = start;
            close(inner, here(), test);
            break;
        }
        case StmtKind::For: {
            Loop inner;
            const int slot = m_program.loops++;
            const int start = emit(OpKind::ForStart, &s, s.header);
            at(start).loop = slot;
            const int body = here();
            statement(*s.body[0], &inner);
            const int step = emit(OpKind::ForNext, &s, s.header);
            at(step).loop = slot;
            at(step).loopStep = true;
            at(step).next = body;
            at(step).other = here();
            at(start).other = here();
            close(inner, here(), step);
            break;
        }
        }
    }

    void close(const Loop& loop, int after, int again) {
        for (const int b : loop.breaks)
            at(b).next = after;
        for (const int c : loop.continues)
            at(c).next = again;
    }

    void call(const Stmt& s, Loop* loop) {
        const std::string& k = s.key;
        if (k == "write" || k == "writeln")
            emit(OpKind::Write, &s, s.place);
        else if (k == "read" || k == "readln")
            emit(OpKind::Read, &s, s.place);
        else if (k == "randomize")
            emit(OpKind::Randomize, &s, s.place);
        else if (k == "inc" || k == "dec")
            emit(OpKind::IncDec, &s, s.place);
        else if (k == "exit")
            m_exits.push_back(emit(OpKind::Exit, &s, s.place));
        else if (k == "break")
            loop->breaks.push_back(emit(OpKind::Break, &s, s.place));
        else if (k == "continue")
            loop->continues.push_back(emit(OpKind::Continue, &s, s.place));
    }

    Program& m_program;
    std::vector<int> m_exits;
};

} // namespace

std::int64_t Variable::least() const {
    switch (type) {
    case BaseType::Byte:
    case BaseType::Word:
    case BaseType::Boolean:
        return 0;
    case BaseType::Shortint:
        return -128;
    case BaseType::Integer:
    case BaseType::Longint:
        break;
    }
    return kLeast;
}

std::int64_t Variable::most() const {
    switch (type) {
    case BaseType::Byte:
        return 255;
    case BaseType::Word:
        return 65535;
    case BaseType::Boolean:
        return 1;
    case BaseType::Shortint:
        return 127;
    case BaseType::Integer:
    case BaseType::Longint:
        break;
    }
    return kMost;
}

std::string Variable::nameOf(int index) const {
    return array ? name + "[" + std::to_string(index) + "]" : name;
}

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
    }
    return "";
}

std::string textOf(const std::string& text, const Place& place) {
    if (place.end <= place.begin || place.end > text.size())
        return {};
    return oneLine(std::string_view(text).substr(place.begin, place.end - place.begin));
}

std::string oneLine(std::string_view text) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != ' ' && text[i] != '\t' && text[i] != '\n') {
            out += text[i++];
            continue;
        }
        const std::size_t from = i;
        bool lineBreak = false;
        for (; i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n'); ++i)
            if (text[i] == '\n')
                lineBreak = true;
        if (lineBreak)
            out += ' ';
        else
            out.append(text.substr(from, i - from));
    }
    return out;
}

int editDistance(std::string_view a, std::string_view b, int most) {
    if (most < 0)
        return 0;
    const std::size_t gap = a.size() > b.size() ? a.size() - b.size() : b.size() - a.size();
    if (gap > static_cast<std::size_t>(most))
        return most + 1;
    // Only cells within `most` of the diagonal can stay within it, and a row whose every cell
    // is past it ends the count.
    const int beyond = most + 1;
    std::vector<int> row(b.size() + 1, beyond);
    for (std::size_t j = 0; j <= b.size() && j <= static_cast<std::size_t>(most); ++j)
        row[j] = static_cast<int>(j);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        const std::size_t from = i > static_cast<std::size_t>(most) ? i - most : 1;
        const std::size_t to = std::min(b.size(), i + static_cast<std::size_t>(most));
        int diagonal = row[from - 1];
        row[from - 1] =
            from == 1 && i <= static_cast<std::size_t>(most) ? static_cast<int>(i) : beyond;
        int least = row[from - 1];
        for (std::size_t j = from; j <= to; ++j) {
            const int above = row[j];
            row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            row[j] = std::min(row[j], beyond);
            diagonal = above;
            least = std::min(least, row[j]);
        }
        if (to < b.size())
            row[to + 1] = beyond;
        if (least > most)
            return beyond;
    }
    return std::min(row[b.size()], beyond);
}

Checking check(std::string_view bytes) {
    SourceReading reading = readSource(bytes);
    if (!reading.ok())
        return {nullptr, {*reading.error}};
    return check(std::move(reading.source));
}

Checking check(Source source) {
    Checking result;
    Lexing lexing = lex(source);
    if (lexing.error) {
        result.errors.push_back(*lexing.error);
        return result;
    }
    Parsing parsing = parse(lexing.tokens);
    if (parsing.error) {
        result.errors.push_back(*parsing.error);
        return result;
    }
    auto program = std::make_shared<Program>();
    program->source = std::move(source);
    program->syntax = std::move(parsing.program);
    result.errors = Checker(*program).run();
    if (!result.errors.empty())
        return result;
    Compiler(*program).run();
    result.program = std::move(program);
    return result;
}

} // namespace pascal
