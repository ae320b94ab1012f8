// What both demo pages do: say what happened, and open pages in new windows
// and by script.
const said = text => { document.getElementById("said").textContent = text; };
const on = (id, action) => document.getElementById(id)?.addEventListener("click", action);
const domain = location.hostname.replace(/^www\./, "");
const outsidePage = "https://outside.test/navigation/landed.html";
on("script-navigation", () => { location.href = outsidePage; });
on("open-in", () => window.open("/games"));
on("open-out", () => window.open(outsidePage));
