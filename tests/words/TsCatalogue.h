#pragma once

#include "words/CatalogueWords.h"

#include <fstream>
#include <sstream>
#include <string>

// The translations of a Qt Linguist catalogue (.ts), read as plainly as the
// page will read it: context, source and translation of each message, the
// XML's five entities decoded. Unfinished translations are left out.
inline words::CatalogueWords::Table ReadTsCatalogue(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream all;
    all << file.rdbuf();
    const std::string xml = all.str();
    const auto decoded = [](std::string text) {
        const std::pair<const char*, const char*> entities[] = {
            {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
        for (const auto& [entity, character] : entities) {
            for (size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
                text.replace(at, std::string(entity).size(), character);
        }
        return text;
    };
    // The text between open (from `from` on, up to its closing '>') and close.
    const auto between = [&](const std::string& open, const std::string& close, size_t& from) {
        const size_t start = xml.find(open, from);
        if (start == std::string::npos)
            return std::string();
        const size_t begin = xml.find('>', start) + 1;
        const size_t end = xml.find(close, begin);
        from = end + close.size();
        return xml.substr(begin, end - begin);
    };
    words::CatalogueWords::Table table;
    size_t at = 0;
    for (size_t context = xml.find("<context>"); context != std::string::npos; context = xml.find("<context>", at)) {
        const size_t contextEnd = xml.find("</context>", context);
        at = context;
        const std::string name = decoded(between("<name>", "</name>", at));
        while (true) {
            const size_t message = xml.find("<message>", at);
            if (message == std::string::npos || message > contextEnd)
                break;
            at = message;
            const std::string source = decoded(between("<source>", "</source>", at));
            const size_t translation = xml.find("<translation", at);
            const std::string tag = xml.substr(translation, xml.find('>', translation) - translation);
            const bool unfinished = tag.find("unfinished") != std::string::npos;
            const std::string english = decoded(between("<translation", "</translation>", at));
            if (!unfinished)
                table[{name, source}] = english;
        }
        at = contextEnd;
    }
    return table;
}

// The English words from the project's catalogue, numbers as in en_GB.
inline words::CatalogueWords EnglishWords()
{
    return {ReadTsCatalogue(KOLVANE_CATALOGUE), ".", ","};
}

// The source texts, numbers as in de_DE: what the window shows in German.
inline words::CatalogueWords GermanWords()
{
    return {{}, ",", "."};
}
