# The browser build's page of the game's terms and the notices of the works it carries: the copyright
# file, as it is, in a page of its own (copyright.html), which the settings panel's licences link opens.
#
# cmake -DCOPYRIGHT=<copyright file> -DOUTPUT=<copyright.html> -P cmake/NoticesPage.cmake

foreach(required COPYRIGHT OUTPUT)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "NoticesPage: ${required} is not given")
    endif()
endforeach()
file(READ "${COPYRIGHT}" text)
string(REPLACE "&" "&amp;" text "${text}")
string(REPLACE "<" "&lt;" text "${text}")
string(REPLACE ">" "&gt;" text "${text}")
file(WRITE "${OUTPUT}" "<!doctype html>
<html lang=\"en\">
<head>
<meta charset=\"utf-8\">
<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">
<title>Swapline: licences and notices</title>
<style>
  body { margin: 0; padding: 1em; background: #101018; color: #dde; font: 15px/1.45 sans-serif; }
  pre { white-space: pre-wrap; overflow-wrap: anywhere; font: 13px/1.45 monospace; }
</style>
</head>
<body>
<h1>Licences and notices</h1>
<p>Swapline's terms, and the notices of the works it carries, with their licences.</p>
<pre id=\"copyright\">${text}</pre>
</body>
</html>
")
