#include "bake/Recipe.h"

#include "bake/Files.h"
#include "engine/serial/JsonForm.h"

#include <set>

namespace Corvane::Bake {

namespace {

namespace fs = std::filesystem;
using Engine::Json;
using Engine::OrderedMap;

/// The names that the baker reads itself, beside the outputs.
constexpr const char* Settings[] = {"size", "length", "rate", "loop", "loudness", "tempo", "beats"};

/// Formulas by their heads: "grain", or "mottle(cells, seed)".
using Sheet = OrderedMap<std::string, Json>;

/// A file of recipes.
struct Book {
    std::vector<std::string> use;  ///< Books whose definitions this one builds on.
    Sheet define;
    /// An asset with "{name}" in its path is made once for each row of that table.
    OrderedMap<std::string, OrderedMap<std::string, Sheet>> tables;
    OrderedMap<std::string, Sheet> assets;

    static void Describe(Engine::Contract<Book>& contract)
    {
        contract.Member("use", &Book::use)
            .Member("define", &Book::define)
            .Member("tables", &Book::tables)
            .Member("assets", &Book::assets);
    }
};

using Shelf = std::map<std::string, Book>;

/// Runs `work`, and puts `place` before the message of a mistake in it.
auto Within(std::string_view place, auto work)
{
    try {
        return work();
    } catch (const DataError& error) {
        throw DataError("{}: {}", place, error.what());
    }
}

std::string NameOf(const std::string& head)
{
    return head.substr(0, head.find('('));
}

/// A long formula may be written as a list of lines.
std::string TextOf(const Json& formula)
{
    if (!formula.IsArray())
        return formula.IsNumber() ? formula.Text() : formula.AsString();
    std::string text;
    for (const Json& line : formula.AsArray())
        text += line.AsString() + ' ';
    return text;
}

/// Everything that an asset can name. A later sheet overrides an earlier one, even within the earlier one's formulas.
class Scope {
public:
    void Add(const Sheet& sheet)
    {
        for (const Sheet::Entry& entry : sheet)
            _entries[NameOf(entry.first)] = &entry;
    }

    void AddBook(const Shelf& shelf, const std::string& name, std::size_t depth = 0)
    {
        const auto book = shelf.find(name);
        if (book == shelf.end() || depth > shelf.size())
            throw DataError("use: {} is missing, or uses itself", name);
        for (const std::string& used : book->second.use)
            AddBook(shelf, used + ".json", depth + 1);
        Add(book->second.define);
    }

    /// Takes the outputs, the settings and all that they need into the recipe.
    void Fill(Recipe& recipe) const
    {
        for (const auto& [name, entry] : _entries)
            if (name.find('.') != std::string::npos) {
                recipe.outputs.push_back(name);
                Take(name, recipe);
            }
        for (const char* setting : Settings)
            Take(setting, recipe);
    }

private:
    void Take(const std::string& name, Recipe& recipe) const
    {
        const auto found = _entries.find(name);
        if (found == _entries.end() || recipe.definitions.contains(name))
            return;
        Definition& definition = recipe.definitions[name];
        Within(name, [&] {
            const auto& [head, written] = *found->second;
            if (head != name)
                for (const Formula& parameter : Formula::Parse(head).arguments)
                    definition.parameters.push_back(parameter.name);
            definition.formula = Formula::Parse(TextOf(written));
            recipe.source += head + '=' + TextOf(written) + '\n';
        });
        TakeNamesIn(definition.formula, definition.parameters, recipe);
    }

    void TakeNamesIn(const Formula& formula, const std::vector<std::string>& parameters, Recipe& recipe) const
    {
        if (formula.kind == Formula::Kind::Call || std::count(parameters.begin(), parameters.end(), formula.name) == 0)
            Take(formula.name, recipe);
        for (const Formula& argument : formula.arguments)
            TakeNamesIn(argument, parameters, recipe);
    }

    std::map<std::string, const Sheet::Entry*> _entries;
};

void CheckRecipe(const Recipe& recipe, const Sheet& own)
{
    if (recipe.outputs.empty())
        throw DataError("no output, such as \".png\", is defined");
    for (const std::string& output : recipe.outputs)
        if (const fs::path file = recipe.path + output;
            file.is_absolute() || std::count(file.begin(), file.end(), ".."))
            throw DataError("{} leaves the baked folder", file.string());
    for (const auto& [head, written] : own)
        if (!recipe.definitions.contains(NameOf(head)))
            throw DataError("{} is never used", head);
}

/// Adds the recipe of an asset, or one for each row of the tables that its path names.
void AddRecipes(const Book& book, Recipe recipe, Scope scope, const Sheet& own, std::vector<Recipe>& recipes)
{
    for (const auto& [name, rows] : book.tables) {
        const std::string slot = '{' + name + '}';
        const std::size_t place = recipe.path.find(slot);
        if (place == std::string::npos)
            continue;
        for (const auto& [rowName, row] : rows) {
            Scope withRow = scope;
            withRow.Add(row);
            AddRecipes(book, {recipe.book, std::string(recipe.path).replace(place, slot.size(), rowName)}, withRow, own,
                       recipes);
        }
        return;
    }
    if (recipe.path.find('{') != std::string::npos)
        throw DataError("there is no such table");
    scope.Add(own);
    scope.Fill(recipe);
    CheckRecipe(recipe, own);
    recipes.push_back(std::move(recipe));
}

}  // namespace

std::vector<Recipe> ReadRecipes(const fs::path& folder)
{
    Shelf shelf;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".json") {
            const std::string name = entry.path().lexically_relative(folder).generic_string();
            shelf[name] = Within(name, [&] { return Engine::FromJson<Book>(Json::Parse(ReadBytes(entry.path()))); });
        }

    std::vector<Recipe> recipes;
    for (const auto& [name, book] : shelf)
        Within(name, [&] {
            Scope scope;
            scope.AddBook(shelf, name);
            for (const auto& [path, own] : book.assets)
                Within(path, [&] { AddRecipes(book, {name, path}, scope, own, recipes); });
        });

    std::set<std::string> files;
    for (const Recipe& recipe : recipes)
        for (const std::string& output : recipe.outputs)
            if (!files.insert(recipe.path + output).second)
                throw DataError("{}: {}{} has another recipe too", recipe.book, recipe.path, output);
    return recipes;
}

}  // namespace Corvane::Bake
