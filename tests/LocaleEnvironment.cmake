# Read by ctest before it runs any test: the suite runs in the C locale, the
# window in German and numbers with a point, whatever LANGUAGE and LANG the
# developer's session has. A test that needs another language or number
# format sets its own environment.
unset(ENV{LANGUAGE})
set(ENV{LC_ALL} C.UTF-8)
