<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AudioRecorder</name>
    <message>
        <source>The sound recorder failed (error %1).</source>
        <translation>El grabador de sonido falló (error %1).</translation>
    </message>
</context>
<context>
    <name>BoardDrop</name>
    <message>
        <source>Categorize</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>Asignación</translation>
    </message>
    <message>
        <source>Match 2</source>
        <translation>Emparejamiento 2</translation>
    </message>
    <message>
        <source>Failed to open this file. Please check  if this file exists.</source>
        <translation>No se pudo abrir el archivo. Compruebe que existe.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>The picture from the web page could not be saved for the page; nothing was inserted.</source>
        <translation>No se pudo guardar la imagen de la página web para la página; no se insertó nada.</translation>
    </message>
    <message>
        <source>The picture &apos;%1&apos; is too large for the page (%2 x %3 pixels); it was not inserted.</source>
        <translation>La imagen «%1» es demasiado grande para la página (%2 x %3 píxeles); no se insertó.</translation>
    </message>
    <message>
        <source>A scaled copy of &apos;%1&apos; could not be saved for the page; it was not inserted.</source>
        <translation>No se pudo guardar una copia a escala de «%1» para la página; no se insertó.</translation>
    </message>
</context>
<context>
    <name>ColorWidget</name>
    <message>
        <source>Thickness</source>
        <translation>Grosor</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidad</translation>
    </message>
</context>
<context>
    <name>ElementLinkCommands</name>
    <message>
        <source>The linked file &apos;%1&apos; is gone, and no file of that name lies beside the document. Nothing was opened.</source>
        <translation>El archivo vinculado «%1» ya no existe y no hay ningún archivo con ese nombre junto al documento. No se abrió nada.</translation>
    </message>
    <message>
        <source>The link &apos;%1&apos; is no valid web address. Nothing was opened.</source>
        <translation>El vínculo «%1» no es una dirección web válida. No se abrió nada.</translation>
    </message>
    <message>
        <source>The linked file &apos;%1&apos; is a program or a script. For safety it was not opened.</source>
        <translation>El archivo vinculado «%1» es un programa o un script. Por seguridad no se abrió.</translation>
    </message>
    <message>
        <source>The link &apos;%1&apos; names no file. Nothing was opened.</source>
        <translation>El vínculo «%1» no indica ningún archivo. No se abrió nada.</translation>
    </message>
    <message>
        <source>The link goes to page %1, but the document has %2 pages.</source>
        <translation>El vínculo lleva a la página %1, pero el documento tiene %2 páginas.</translation>
    </message>
    <message>
        <source>The sound &apos;%1&apos; could not be copied into the document. The element keeps its sound.</source>
        <translation>No se pudo copiar el sonido «%1» en el documento. El elemento conserva su sonido.</translation>
    </message>
    <message>
        <source>Could not save &apos;%1&apos; to the resource library: the folder &apos;%2&apos; cannot be made. Nothing was saved.</source>
        <translation>No se pudo guardar «%1» en la biblioteca de recursos: no se puede crear la carpeta «%2». No se guardó nada.</translation>
    </message>
    <message>
        <source>Could not save &apos;%1&apos; to the resource library: a file of that name is there already. Nothing was saved.</source>
        <translation>No se pudo guardar «%1» en la biblioteca de recursos: ya existe un archivo con ese nombre. No se guardó nada.</translation>
    </message>
    <message>
        <source>Could not save &apos;%1&apos; to the resource library: the file could not be written. Nothing was saved.</source>
        <translation>No se pudo guardar «%1» en la biblioteca de recursos: no se pudo escribir el archivo. No se guardó nada.</translation>
    </message>
    <message>
        <source>Could not save &apos;%1&apos; to the resource library: the element&apos;s file is gone. Nothing was saved.</source>
        <translation>No se pudo guardar «%1» en la biblioteca de recursos: el archivo del elemento ya no existe. No se guardó nada.</translation>
    </message>
    <message>
        <source>Could not save &apos;%1&apos; to the resource library: the picture could not be written. Nothing was saved.</source>
        <translation>No se pudo guardar «%1» en la biblioteca de recursos: no se pudo escribir la imagen. No se guardó nada.</translation>
    </message>
</context>
<context>
    <name>FileService</name>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Create Folder Failed.</source>
        <translation>No se pudo crear la carpeta.</translation>
    </message>
    <message>
        <source>Could not create the working folder &apos;%1&apos;. Changes to the document cannot be kept.</source>
        <translation>No se pudo crear la carpeta de trabajo «%1». No se pueden conservar los cambios del documento.</translation>
    </message>
    <message>
        <source>Could not create the folder &apos;%1&apos;. Changes to the document cannot be kept.</source>
        <translation>No se pudo crear la carpeta «%1». No se pueden conservar los cambios del documento.</translation>
    </message>
</context>
<context>
    <name>FramePropertyMenu</name>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Clonar</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Desagrupar</translation>
    </message>
    <message>
        <source>Visualizing</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Bring Backward</source>
        <translation>Enviar atrás</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Traer adelante</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Traer al frente</translation>
    </message>
    <message>
        <source>Bring to Back</source>
        <translation>Enviar al fondo</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Voltear</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Reflejar</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alineación</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Link to Object</source>
        <translation>Vínculo a objeto</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Add to Resource</source>
        <translation>Añadir a los recursos</translation>
    </message>
    <message>
        <source>Set Background</source>
        <translation>Establecer como fondo</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Agrupar</translation>
    </message>
    <message>
        <source>UnGroup</source>
        <translation>Desagrupar</translation>
    </message>
</context>
<context>
    <name>ImportPPTOptionDlg</name>
    <message>
        <source>Import Slide as a Whole Picture</source>
        <translation>Importar la diapositiva como una sola imagen</translation>
    </message>
    <message>
        <source>Import Shapes in Slides One by One</source>
        <translation>Importar las formas de las diapositivas una a una</translation>
    </message>
</context>
<context>
    <name>KtAdvancedSearch</name>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Moive</source>
        <translation>Vídeos</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Please input Keyword</source>
        <translation>Introduzca una palabra clave</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Local Resource</source>
        <translation>Recursos locales</translation>
    </message>
    <message>
        <source>My Resource</source>
        <translation>Mis recursos</translation>
    </message>
</context>
<context>
    <name>KtBrowser</name>
    <message>
        <source>Web Browser</source>
        <translation>Navegador web</translation>
    </message>
</context>
<context>
    <name>KtCalculator</name>
    <message>
        <source>####</source>
        <translation>####</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
</context>
<context>
    <name>KtCameraWidget</name>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Document camera is not connected</source>
        <translation>La cámara de documentos no está conectada</translation>
    </message>
    <message>
        <source>No camera picture is available.</source>
        <translation>No hay imagen de cámara disponible.</translation>
    </message>
    <message>
        <source>Camera Capture</source>
        <translation>Captura de cámara</translation>
    </message>
    <message>
        <source>The video has been inserting into the drawing board,not exit.</source>
        <translation>Se está insertando el vídeo en la pizarra; no salga.</translation>
    </message>
    <message>
        <source>The picture has been inserted into the drawing board.</source>
        <translation>La imagen se insertó en la pizarra.</translation>
    </message>
    <message>
        <source>Create folder failed</source>
        <translation>No se pudo crear la carpeta</translation>
    </message>
    <message>
        <source>Sprel Pro</source>
        <translation>Sprel Pro</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>Save Successful</source>
        <translation>Guardado correctamente</translation>
    </message>
    <message>
        <source>The video has been inserted into the drawing board.</source>
        <translation>El vídeo se insertó en la pizarra.</translation>
    </message>
    <message>
        <source>Is recording screen, whether to quit?</source>
        <translation>Se está grabando la pantalla. ¿Desea salir?</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Avisos</translation>
    </message>
</context>
<context>
    <name>KtCaptureFormWidget</name>
    <message>
        <source>Capture</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>The captured picture could not be saved: there is no folder for temporary files. Nothing was inserted.</source>
        <translation>No se pudo guardar la imagen capturada: no hay carpeta para archivos temporales. No se insertó nada.</translation>
    </message>
    <message>
        <source>The captured picture could not be saved: the folder &apos;%1&apos; cannot be made. Nothing was inserted.</source>
        <translation>No se pudo guardar la imagen capturada: no se puede crear la carpeta «%1». No se insertó nada.</translation>
    </message>
    <message>
        <source>The captured picture could not be saved to &apos;%1&apos;. Nothing was inserted.</source>
        <translation>No se pudo guardar la imagen capturada en «%1». No se insertó nada.</translation>
    </message>
</context>
<context>
    <name>KtCaptureSaveDialog</name>
    <message>
        <source>Add to Current Page</source>
        <translation>Añadir a la página actual</translation>
    </message>
    <message>
        <source>Add to New Page</source>
        <translation>Añadir a una página nueva</translation>
    </message>
    <message>
        <source>Save Image to File</source>
        <translation>Guardar imagen en archivo</translation>
    </message>
</context>
<context>
    <name>KtChosePeopleSetting</name>
    <message>
        <source>Tips</source>
        <translation>Avisos</translation>
    </message>
</context>
<context>
    <name>KtClassSetting</name>
    <message>
        <source>Class Setting</source>
        <translation>Configuración de la clase</translation>
    </message>
    <message>
        <source>Class Name:</source>
        <translation>Nombre de la clase:</translation>
    </message>
    <message>
        <source>Sample Class</source>
        <translation>Clase de ejemplo</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Student ID</source>
        <translation>N.º de alumno</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Apellido</translation>
    </message>
    <message>
        <source>Group No.</source>
        <translation>N.º de grupo</translation>
    </message>
    <message>
        <source>Device No.</source>
        <translation>N.º de dispositivo</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>LastName</source>
        <translation>Apellido</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>Sin registro</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected student(s)?</source>
        <translation>¿Seguro que desea eliminar a los alumnos seleccionados?</translation>
    </message>
    <message>
        <source>ID Cannot Empty</source>
        <translation>El ID no puede estar vacío</translation>
    </message>
    <message>
        <source>DuplicateStudentID</source>
        <translation>N.º de alumno repetido</translation>
    </message>
    <message>
        <source>DuplicateDeviceNo</source>
        <translation>N.º de dispositivo repetido</translation>
    </message>
    <message>
        <source>The roster file &apos;%1&apos; could not be read: %2. The table was left as it was.</source>
        <translation>No se pudo leer el archivo de la lista de alumnos «%1»: %2. La tabla no cambió.</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>Importación correcta</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>Exportación correcta</translation>
    </message>
    <message>
        <source>The roster could not be written to &apos;%1&apos;: %2. Nothing was changed.</source>
        <translation>No se pudo escribir la lista de alumnos en «%1»: %2. No se cambió nada.</translation>
    </message>
    <message>
        <source>The table was left as it was.</source>
        <translation>La tabla no cambió.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>GroupNo</source>
        <translation>N.º de grupo</translation>
    </message>
    <message>
        <source>DeviceNo</source>
        <translation>N.º de dispositivo</translation>
    </message>
</context>
<context>
    <name>KtClearPanel</name>
    <message>
        <source>Pixel</source>
        <translation>Píxel</translation>
    </message>
    <message>
        <source>ClearObject</source>
        <translation>Borrar objetos</translation>
    </message>
</context>
<context>
    <name>KtColorFillPropertyPage</name>
    <message>
        <source>Solid Fill</source>
        <translation>Relleno sólido</translation>
    </message>
    <message>
        <source>Gradient Fill</source>
        <translation>Relleno degradado</translation>
    </message>
    <message>
        <source>Color 1</source>
        <translation>Color 1</translation>
    </message>
    <message>
        <source>Color 2</source>
        <translation>Color 2</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Backward Diagonal</source>
        <translation>Diagonal inversa</translation>
    </message>
    <message>
        <source>Forward Diagonal</source>
        <translation>Diagonal</translation>
    </message>
</context>
<context>
    <name>KtColorForm</name>
    <message>
        <source>Pen</source>
        <translation>Lápiz</translation>
    </message>
</context>
<context>
    <name>KtColorsDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Seleccionar color</translation>
    </message>
</context>
<context>
    <name>KtCompasses</name>
    <message>
        <source>厘米</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>英寸</source>
        <translation>in</translation>
    </message>
</context>
<context>
    <name>KtContactDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>KtCustomTools</name>
    <message>
        <source>Add Custom Tools</source>
        <translation>Añadir herramientas personalizadas</translation>
    </message>
</context>
<context>
    <name>KtCustomToolsSetting</name>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Please input name</source>
        <translation>Introduzca el nombre</translation>
    </message>
    <message>
        <source>You can configure toolbar</source>
        <translation>Puede configurar la barra de herramientas</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Fondo:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please input name!</source>
        <translation>¡Introduzca el nombre!</translation>
    </message>
    <message>
        <source>Please Rename!</source>
        <translation>¡Cambie el nombre!</translation>
    </message>
    <message>
        <source>Do you want to save Custom Tool?</source>
        <translation>¿Desea guardar la herramienta personalizada?</translation>
    </message>
    <message>
        <source>Do you want to Modity Custom Tool?</source>
        <translation>¿Desea modificar la herramienta personalizada?</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Abrir imagen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a picture of a kind the toolbar can show (bmp, png, jpg, tif, svg). The picture was not changed.</source>
        <translation>«%1» no es una imagen que la barra de herramientas pueda mostrar (bmp, png, jpg, tif, svg). No se cambió la imagen.</translation>
    </message>
    <message>
        <source>Could not read the picture &apos;%1&apos;. The picture was not changed.</source>
        <translation>No se pudo leer la imagen «%1». No se cambió la imagen.</translation>
    </message>
    <message>
        <source>Could not save the picture as &apos;%1&apos;. The toolbar keeps its picture.</source>
        <translation>No se pudo guardar la imagen como «%1». La barra de herramientas conserva su imagen.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Útiles</translation>
    </message>
</context>
<context>
    <name>KtDeskModeToolBar</name>
    <message>
        <source>Capture has been added to the drawing board.</source>
        <translation>La captura se añadió a la pizarra.</translation>
    </message>
</context>
<context>
    <name>KtDeviceListWidget</name>
    <message>
        <source>Insert Document Camera</source>
        <translation>Insertar cámara de documentos</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
</context>
<context>
    <name>KtElementBudget</name>
    <message>
        <source>from page %1 on, the elements beyond the %2 that a lesson holds</source>
        <translation>a partir de la página %1, los elementos que superan los %2 que admite una lección</translation>
    </message>
</context>
<context>
    <name>KtElementLinkPropertyWidget</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>LinkDialog</source>
        <translation>Diálogo de vínculo</translation>
    </message>
    <message>
        <source>Link to File</source>
        <translation>Vínculo a archivo</translation>
    </message>
    <message>
        <source>Link to Web</source>
        <translation>Vínculo a web</translation>
    </message>
    <message>
        <source>Link to Page</source>
        <translation>Vínculo a página</translation>
    </message>
    <message>
        <source>Delete Link</source>
        <translation>Eliminar vínculo</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Insert Url text here</source>
        <translation>Introduzca aquí la URL</translation>
    </message>
    <message>
        <source>Page Number</source>
        <translation>Número de página</translation>
    </message>
    <message>
        <source>Enter Page Number</source>
        <translation>Introduzca el número de página</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>KtElementSoundPropertyWidget</name>
    <message>
        <source>From file</source>
        <translation>Desde archivo</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Record sound dip</source>
        <translation>Indicación de grabación</translation>
    </message>
    <message>
        <source>Current recording Length</source>
        <translation>Duración actual de la grabación</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>Iniciar grabación</translation>
    </message>
    <message>
        <source>Audio Devices</source>
        <translation>Dispositivos de audio</translation>
    </message>
    <message>
        <source>Note:Recordings cannot be longer than 01:00</source>
        <translation>Nota: las grabaciones no pueden durar más de 01:00</translation>
    </message>
    <message>
        <source>Attach Sound</source>
        <translation>Adjuntar sonido</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stop Record</source>
        <translation>Detener grabación</translation>
    </message>
    <message>
        <source>The sound could not be recorded.</source>
        <translation>No se pudo grabar el sonido.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
</context>
<context>
    <name>KtGeometryPropertyWidget</name>
    <message>
        <source>Color Fill</source>
        <translation>Relleno de color</translation>
    </message>
    <message>
        <source>Picture Fill</source>
        <translation>Relleno de imagen</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>Estilo de línea</translation>
    </message>
</context>
<context>
    <name>KtImportPDF</name>
    <message>
        <source>The PDF reader pdfinfo is not installed (Debian package poppler-utils). Nothing was imported.</source>
        <translation>El lector de PDF pdfinfo no está instalado (paquete de Debian poppler-utils). No se importó nada.</translation>
    </message>
    <message>
        <source>The import of &apos;%1&apos; was cancelled. Nothing was imported.</source>
        <translation>Se canceló la importación de «%1». No se importó nada.</translation>
    </message>
    <message>
        <source>Reading &apos;%1&apos; took longer than %2 seconds and was stopped. Nothing was imported.</source>
        <translation>La lectura de «%1» tardó más de %2 segundos y se detuvo. No se importó nada.</translation>
    </message>
    <message>
        <source>The PDF reader crashed on &apos;%1&apos;. Nothing was imported.</source>
        <translation>El lector de PDF falló con «%1». No se importó nada.</translation>
    </message>
    <message>
        <source>The PDF reader could not be started: %1 Nothing was imported.</source>
        <translation>No se pudo iniciar el lector de PDF: %1 No se importó nada.</translation>
    </message>
    <message>
        <source>there is not enough free disk space</source>
        <translation>no hay espacio libre suficiente en el disco</translation>
    </message>
    <message>
        <source>the converter could not render it</source>
        <translation>el conversor no pudo representarla</translation>
    </message>
    <message>
        <source>the converter took longer than %1 seconds</source>
        <translation>el conversor tardó más de %1 segundos</translation>
    </message>
    <message>
        <source>the converter crashed on it</source>
        <translation>el conversor falló con ella</translation>
    </message>
    <message>
        <source>The PDF converter pdftoppm is not installed (Debian package poppler-utils). Nothing was imported.</source>
        <translation>El conversor de PDF pdftoppm no está instalado (paquete de Debian poppler-utils). No se importó nada.</translation>
    </message>
    <message>
        <source>The PDF converter could not be started: %1 Nothing was imported.</source>
        <translation>No se pudo iniciar el conversor de PDF: %1 No se importó nada.</translation>
    </message>
</context>
<context>
    <name>KtJsonAnalysis</name>
    <message>
        <source>网络资源请求错误...</source>
        <translation>No se pudieron solicitar los recursos en línea...</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Avisos</translation>
    </message>
</context>
<context>
    <name>KtLetterGrade</name>
    <message>
        <source>LetterGrade</source>
        <translation>Calificación por letras</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Letter Grade</source>
        <translation>Calificación por letras</translation>
    </message>
    <message>
        <source>From_</source>
        <translation>Desde_</translation>
    </message>
    <message>
        <source>To_</source>
        <translation>Hasta_</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>NoRecord</source>
        <translation>Sin registro</translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation>¿Seguro que desea eliminarlo?</translation>
    </message>
    <message>
        <source>The value of &quot;from&quot; should be less than the value of &quot;to&quot;.</source>
        <translation>El valor «desde» debe ser menor que el valor «hasta».</translation>
    </message>
    <message>
        <source>DuplicateLetter</source>
        <translation>Letra repetida</translation>
    </message>
    <message>
        <source>The percent range overlaps.</source>
        <translation>Los intervalos de porcentaje se solapan.</translation>
    </message>
</context>
<context>
    <name>KtLineStylePropertyPage</name>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Grosor</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparencia</translation>
    </message>
</context>
<context>
    <name>KtLocalResources</name>
    <message>
        <source>Please input Keyword</source>
        <translation>Introduzca una palabra clave</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>open file</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>all files</source>
        <translation>todos los archivos</translation>
    </message>
    <message>
        <source>Categorize</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>Asignación</translation>
    </message>
    <message>
        <source>Match 2</source>
        <translation>Emparejamiento 2</translation>
    </message>
</context>
<context>
    <name>KtMenuWidget</name>
    <message>
        <source>Version Information</source>
        <translation>Información de la versión</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>The manual is not installed (&quot;%1&quot; is missing).</source>
        <translation>El manual no está instalado (falta «%1»).</translation>
    </message>
</context>
<context>
    <name>KtMsgBox</name>
    <message>
        <source>Sprel Pro</source>
        <translation>Sprel Pro</translation>
    </message>
</context>
<context>
    <name>KtMultiScreenWidget</name>
    <message>
        <source>Number of Screen</source>
        <translation>Número de pantallas</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KtMyComputer</name>
    <message>
        <source>Desktop</source>
        <translation>Escritorio</translation>
    </message>
    <message>
        <source>Please input Keyword</source>
        <translation>Introduzca una palabra clave</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Failed to open this file. Please check  if this file exists.</source>
        <translation>No se pudo abrir el archivo. Compruebe que existe.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
</context>
<context>
    <name>KtMySources</name>
    <message>
        <source>Please input Keyword</source>
        <translation>Introduzca una palabra clave</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>My Resource</source>
        <translation>Mis recursos</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Resources occupied, can not be deleted.</source>
        <translation>El recurso está en uso y no se puede eliminar.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Some resources could not be deleted.</source>
        <translation>No se pudieron eliminar algunos recursos.</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Añadir carpeta</translation>
    </message>
    <message>
        <source>New Resources</source>
        <translation>Recursos nuevos</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>Rename folder</source>
        <translation>Cambiar nombre de la carpeta</translation>
    </message>
    <message>
        <source>open file</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Name already exists</source>
        <translation>El nombre ya existe</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>System folder cannot be modified</source>
        <translation>La carpeta del sistema no se puede modificar</translation>
    </message>
    <message>
        <source>System folder could not be deleted</source>
        <translation>La carpeta del sistema no se puede eliminar</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this folder?</source>
        <translation>¿Seguro que desea eliminar esta carpeta?</translation>
    </message>
    <message>
        <source>Some files cannot be added.</source>
        <translation>No se pudieron añadir algunos archivos.</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Avisos</translation>
    </message>
</context>
<context>
    <name>KtOptionsWidget</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Seleccionar idioma</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Show tooltips on toolbar(English,Chinese)</source>
        <translation>Mostrar información sobre herramientas en la barra (inglés, chino)</translation>
    </message>
    <message>
        <source>HandWriting Recognition</source>
        <translation>Reconocimiento de escritura</translation>
    </message>
    <message>
        <source>FontSize</source>
        <translation>Tamaño de fuente</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Dragging image size</source>
        <translation>Tamaño de imagen al arrastrar</translation>
    </message>
    <message>
        <source>Default colors</source>
        <translation>Colores predeterminados</translation>
    </message>
    <message>
        <source>Default drawing colors</source>
        <translation>Colores de dibujo predeterminados</translation>
    </message>
    <message>
        <source>Default fill colors</source>
        <translation>Colores de relleno predeterminados</translation>
    </message>
    <message>
        <source>Software need to restart to use the new language.</source>
        <translation>Hay que reiniciar el programa para usar el nuevo idioma.</translation>
    </message>
</context>
<context>
    <name>KtPageNavigationWidget</name>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Manage Group</source>
        <translation>Administrar grupos</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Nuevo grupo</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Confirm the deletion?</source>
        <translation>¿Confirmar la eliminación?</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Page Preview</source>
        <translation>Vista previa de páginas</translation>
    </message>
</context>
<context>
    <name>KtPagePlaySettingsFormsWidget</name>
    <message>
        <source>Loop</source>
        <translation>Bucle</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Play Setting</source>
        <translation>Configuración de presentación</translation>
    </message>
</context>
<context>
    <name>KtPagePropertyWidget</name>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Delete Background</source>
        <translation>Eliminar fondo</translation>
    </message>
    <message>
        <source>Grid Type</source>
        <translation>Tipo de cuadrícula</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>Estilo de línea</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaciado</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Keep image size</source>
        <translation>Mantener el tamaño de la imagen</translation>
    </message>
    <message>
        <source>Scale image size</source>
        <translation>Escalar el tamaño de la imagen</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparencia</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Images (*.bmp *.gif  *.png *.jpg)</source>
        <translation>Imágenes (*.bmp *.gif  *.png *.jpg)</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; is not a picture that can be opened.</source>
        <translation>El archivo «%1» no es una imagen que se pueda abrir.</translation>
    </message>
</context>
<context>
    <name>KtPageQuestionWidget</name>
    <message>
        <source>Setting</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>SingleChoice</source>
        <translation>Opción única</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Verdadero</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Falso</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Vote</source>
        <translation>Votación</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Choices</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>Obtain</source>
        <translation>Obtener</translation>
    </message>
    <message>
        <source>Voting</source>
        <translation>Votación</translation>
    </message>
</context>
<context>
    <name>KtPageResourceWidget</name>
    <message>
        <source>Computer</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Local&apos;s</source>
        <translation>Locales</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Personales</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Materia</translation>
    </message>
</context>
<context>
    <name>KtPensFormWidget</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Images (*.bmp *.gif  *.png *.jpg)</source>
        <translation>Imágenes (*.bmp *.gif  *.png *.jpg)</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be used as a texture.</source>
        <translation>La imagen «%1» no se puede usar como textura.</translation>
    </message>
    <message>
        <source>Texture Pen</source>
        <translation>Lápiz de textura</translation>
    </message>
</context>
<context>
    <name>KtPlayPageWidget</name>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
</context>
<context>
    <name>KtPourTimerSetting</name>
    <message>
        <source>Enter count-down value</source>
        <translation>Introduzca el valor de la cuenta atrás</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>KtProgressWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KtReadIWBFile</name>
    <message>
        <source>the content file &quot;content.xml&quot; is missing or cannot be read</source>
        <translation>falta el archivo de contenido «content.xml» o no se puede leer</translation>
    </message>
    <message>
        <source>the content file is larger than %1 MB</source>
        <translation>el archivo de contenido supera %1 MB</translation>
    </message>
    <message>
        <source>the content file was refused (%1)</source>
        <translation>el archivo de contenido fue rechazado (%1)</translation>
    </message>
</context>
<context>
    <name>KtRecordTimeWidget</name>
    <message>
        <source>Recording</source>
        <translation>Grabando</translation>
    </message>
</context>
<context>
    <name>KtRecoverDocumentWidget</name>
    <message>
        <source>Last time you have the following documents do not closed correctly.</source>
        <translation>Los siguientes documentos no se cerraron correctamente la última vez.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Next Ask me</source>
        <translation>Preguntarme la próxima vez</translation>
    </message>
</context>
<context>
    <name>KtResourceKinds</name>
    <message>
        <source>The video &apos;%1&apos; cannot be played: %2</source>
        <translation>No se puede reproducir el vídeo «%1»: %2</translation>
    </message>
</context>
<context>
    <name>KtRoamingFormWidget</name>
    <message>
        <source>Roaming</source>
        <translation>Desplazar</translation>
    </message>
</context>
<context>
    <name>KtSaveRecordingWidget</name>
    <message>
        <source> Save</source>
        <translation> Guardar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save and Insert</source>
        <translation>Guardar e insertar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nombre de archivo:</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Ruta de guardado:</translation>
    </message>
</context>
<context>
    <name>KtSavetoResources</name>
    <message>
        <source>Add to resource library</source>
        <translation>Añadir a la biblioteca de recursos</translation>
    </message>
    <message>
        <source>Describe</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Please enter a name...</source>
        <translation>Introduzca un nombre...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>My Resource</source>
        <translation>Mis recursos</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>El nombre no puede estar vacío.</translation>
    </message>
    <message>
        <source>Path cannot be empty.</source>
        <translation>La ruta no puede estar vacía.</translation>
    </message>
</context>
<context>
    <name>KtSettingWid</name>
    <message>
        <source>Please enter a scrolling information</source>
        <translation>Introduzca un texto en movimiento</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparencia</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KtSourcesMsgBox</name>
    <message>
        <source>   %1</source>
        <translation>   %1</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Nombre de la carpeta:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>File name cannot be empty</source>
        <translation>El nombre de archivo no puede estar vacío</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>KtSplashScreen</name>
    <message>
        <source>Sprel Pro V2.0
Interactive whiteboard software</source>
        <translation>Sprel Pro V2.0
Software de pizarra interactiva</translation>
    </message>
</context>
<context>
    <name>KtSplitterDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Row Num</source>
        <translation>Número de filas</translation>
    </message>
    <message>
        <source>Column Num</source>
        <translation>Número de columnas</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Message Number 1 to 60</source>
        <translation>Número de mensaje del 1 al 60</translation>
    </message>
</context>
<context>
    <name>KtSubjectResources</name>
    <message>
        <source>Please input Keyword</source>
        <translation>Introduzca una palabra clave</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>人教版</source>
        <translation>Edición PEP</translation>
    </message>
    <message>
        <source>北师版</source>
        <translation>Edición de BNU Press</translation>
    </message>
    <message>
        <source>苏教版</source>
        <translation>Edición Jiangsu Education</translation>
    </message>
    <message>
        <source>东师版</source>
        <translation>Edición de NENU Press</translation>
    </message>
    <message>
        <source>湘教版</source>
        <translation>Edición Hunan Education</translation>
    </message>
    <message>
        <source>沪科版</source>
        <translation>Edición Shanghai S&amp;T</translation>
    </message>
    <message>
        <source>三维视频</source>
        <translation>Vídeos 3D</translation>
    </message>
    <message>
        <source>译林版</source>
        <translation>Edición Yilin</translation>
    </message>
    <message>
        <source>外研社</source>
        <translation>Edición FLTRP</translation>
    </message>
    <message>
        <source>科教版</source>
        <translation>Edición Educational Science</translation>
    </message>
    <message>
        <source>粤教版</source>
        <translation>Edición Guangdong Education</translation>
    </message>
    <message>
        <source>The online library cannot be used: no library server is set for this program. A technician names one as &quot;NetworkResourceServer&quot; in Lang/Config.ini of the program folder.</source>
        <translation>No se puede usar la biblioteca en línea: no hay ningún servidor de biblioteca configurado para este programa. Un técnico lo indica como &quot;NetworkResourceServer&quot; en Lang/Config.ini de la carpeta del programa.</translation>
    </message>
</context>
<context>
    <name>KtSubjectSourcesItem</name>
    <message>
        <source>Download failed.</source>
        <translation>Error en la descarga.</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>This kind of file cannot be opened.</source>
        <translation>Este tipo de archivo no se puede abrir.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Failed to open this file. Please check  if this file exists.</source>
        <translation>No se pudo abrir el archivo. Compruebe que existe.</translation>
    </message>
</context>
<context>
    <name>KtSubtitleRoll</name>
    <message>
        <source>Please enter a scrolling information</source>
        <translation>Introduzca un texto en movimiento</translation>
    </message>
</context>
<context>
    <name>KtTable</name>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>TopLeft</source>
        <translation>Arriba izquierda</translation>
    </message>
    <message>
        <source>TopCenter</source>
        <translation>Arriba centro</translation>
    </message>
    <message>
        <source>TopRight</source>
        <translation>Arriba derecha</translation>
    </message>
    <message>
        <source>LeftCenter</source>
        <translation>Izquierda centro</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>RightCenter</source>
        <translation>Derecha centro</translation>
    </message>
    <message>
        <source>BottomLeft</source>
        <translation>Abajo izquierda</translation>
    </message>
    <message>
        <source>BottomCenter</source>
        <translation>Abajo centro</translation>
    </message>
    <message>
        <source>BottomRight</source>
        <translation>Abajo derecha</translation>
    </message>
    <message>
        <source>BackColor</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>FontColor</source>
        <translation>Color de fuente</translation>
    </message>
    <message>
        <source>InsertRow</source>
        <translation>Insertar fila</translation>
    </message>
    <message>
        <source>DeleteRow</source>
        <translation>Eliminar fila</translation>
    </message>
    <message>
        <source>InsertColumn</source>
        <translation>Insertar columna</translation>
    </message>
    <message>
        <source>DeleteColumn</source>
        <translation>Eliminar columna</translation>
    </message>
</context>
<context>
    <name>KtTableCreateWidget</name>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Insert Table</source>
        <translation>Insertar tabla</translation>
    </message>
    <message>
        <source>Rows Or Cols Unless</source>
        <translation>Número de filas o columnas no válido</translation>
    </message>
</context>
<context>
    <name>KtThumbnailWidget</name>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>New White Slide</source>
        <translation>Nueva diapositiva blanca</translation>
    </message>
    <message>
        <source>New Black Slide</source>
        <translation>Nueva diapositiva negra</translation>
    </message>
    <message>
        <source>New Screen Slide</source>
        <translation>Nueva diapositiva de la pantalla</translation>
    </message>
</context>
<context>
    <name>KtThumnailTreeWidget</name>
    <message>
        <source>Page has reached its limit, please add page after deletion.</source>
        <translation>Se alcanzó el límite de páginas; elimine alguna antes de añadir otra.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Agrupar</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Group 1</source>
        <translation>Grupo 1</translation>
    </message>
    <message>
        <source>To confirm the deletion of %1?</source>
        <translation>¿Confirmar la eliminación de %1?</translation>
    </message>
    <message>
        <source>Delete a group</source>
        <translation>Eliminar un grupo</translation>
    </message>
</context>
<context>
    <name>KtTimerForm</name>
    <message>
        <source>00:00:00:00</source>
        <translation>00:00:00:00</translation>
    </message>
</context>
<context>
    <name>KtTimerPourForm</name>
    <message>
        <source>00:00:00:00</source>
        <translation>00:00:00:00</translation>
    </message>
</context>
<context>
    <name>KtTimerSetting</name>
    <message>
        <source>Clock</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Cronómetro</translation>
    </message>
    <message>
        <source>Pour</source>
        <translation>Cuenta atrás</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
</context>
<context>
    <name>KtToolAddAplication</name>
    <message>
        <source>编辑</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>%1 Failed to add shortcut. Please check if shortcut exits already.</source>
        <translation>%1 No se pudo añadir el acceso directo. Compruebe si ya existe.</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>%1 Failed to add shortcut: it could not be written to the folder &apos;%2&apos;.</source>
        <translation>%1 No se pudo añadir el acceso directo: no se pudo escribir en la carpeta «%2».</translation>
    </message>
    <message>
        <source>%1 could not be deleted; the shortcut is kept.</source>
        <translation>No se pudo eliminar %1; se conserva el acceso directo.</translation>
    </message>
    <message>
        <source>Failed to open this file. Please check  if this file exists.</source>
        <translation>No se pudo abrir el archivo. Compruebe que existe.</translation>
    </message>
</context>
<context>
    <name>KtToolWidgetCenter</name>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
</context>
<context>
    <name>KtToolWidgetLeft</name>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Útiles</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Recursos</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Escritorio</translation>
    </message>
</context>
<context>
    <name>KtToolWidgetRight</name>
    <message>
        <source>AddPage</source>
        <translation>Añadir página</translation>
    </message>
    <message>
        <source>Pre</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Page has reached its limit, please add page after deletion.</source>
        <translation>Se alcanzó el límite de páginas; elimine alguna antes de añadir otra.</translation>
    </message>
</context>
<context>
    <name>KtToolsFormWidget</name>
    <message>
        <source>Tools</source>
        <translation>Útiles</translation>
    </message>
</context>
<context>
    <name>KtToolsManagement</name>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>The tools cannot send their results to the board: the board could not open its tool link.</source>
        <translation>Las herramientas no pueden enviar sus resultados a la pizarra: la pizarra no pudo abrir su enlace de herramientas.</translation>
    </message>
    <message>
        <source>Could not save the camera picture in &quot;%1&quot;. Nothing was inserted.</source>
        <translation>No se pudo guardar la imagen de la cámara en «%1». No se insertó nada.</translation>
    </message>
</context>
<context>
    <name>KtUploadHead</name>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KtZoomForm</name>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Custom Settings</source>
        <translation>Configuración personalizada</translation>
    </message>
    <message>
        <source>setMutilScreen</source>
        <translation>Configurar varias pantallas</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Do you want to save changes to the file?</source>
        <translation>¿Desea guardar los cambios del archivo?</translation>
    </message>
    <message>
        <source>Please setup flash plug-in</source>
        <translation>Instale el complemento Flash</translation>
    </message>
    <message>
        <source>saving files</source>
        <translation>guardando archivos</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was saved without these files that its pages show, since they could not be found or taken into it: %2.</source>
        <translation>«%1» se guardó sin estos archivos que muestran sus páginas, porque no se encontraron o no se pudieron incluir: %2.</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Could not save &apos;%1&apos;: %2 The document was not saved; its changes are kept.</source>
        <translation>No se pudo guardar «%1»: %2 El documento no se guardó; se conservan sus cambios.</translation>
    </message>
    <message>
        <source>there is no open document.</source>
        <translation>no hay ningún documento abierto.</translation>
    </message>
    <message>
        <source>the folder &apos;%1&apos; could not be made.</source>
        <translation>no se pudo crear la carpeta «%1».</translation>
    </message>
    <message>
        <source>Board.xml could not be copied.</source>
        <translation>No se pudo copiar Board.xml.</translation>
    </message>
    <message>
        <source>loading files</source>
        <translation>cargando archivos</translation>
    </message>
    <message>
        <source>Some parts of the lesson could not be shown: %1. What was found of them is kept with the lesson.</source>
        <translation>No se pudieron mostrar algunas partes de la lección: %1. Lo que se encontró de ellas se conserva con la lección.</translation>
    </message>
    <message>
        <source>The lesson cannot be recovered now.</source>
        <translation>La lección no se puede recuperar ahora.</translation>
    </message>
    <message>
        <source>The lesson in &apos;%1&apos; is damaged and was not recovered. It is kept and offered again at the next start.</source>
        <translation>La lección de «%1» está dañada y no se recuperó. Se conserva y se ofrecerá de nuevo en el próximo inicio.</translation>
    </message>
    <message>
        <source>The lesson in &apos;%1&apos; could not be copied into the working folder. It is kept and offered again at the next start.</source>
        <translation>La lección de «%1» no se pudo copiar a la carpeta de trabajo. Se conserva y se ofrecerá de nuevo en el próximo inicio.</translation>
    </message>
    <message>
        <source>Some files of the recovered lesson could not be copied: %1. The lesson&apos;s folder &apos;%2&apos; is kept.</source>
        <translation>No se pudieron copiar algunos archivos de la lección recuperada: %1. Se conserva la carpeta de la lección «%2».</translation>
    </message>
    <message>
        <source>Page number has reached the upper limit.</source>
        <translation>Se alcanzó el número máximo de páginas.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>file import...</source>
        <translation>importando archivo...</translation>
    </message>
    <message>
        <source>Error Unable to import image extract PDF files.</source>
        <translation>Error: no se pudo importar la imagen ni extraer los archivos PDF.</translation>
    </message>
    <message>
        <source>Import Successful.</source>
        <translation>Importación correcta.</translation>
    </message>
    <message>
        <source>No presentation converter is installed.</source>
        <translation>No hay ningún conversor de presentaciones instalado.</translation>
    </message>
    <message>
        <source>Microsoft Word is not installed.</source>
        <translation>Microsoft Word no está instalado.</translation>
    </message>
    <message>
        <source>Unable to open the file.</source>
        <translation>No se pudo abrir el archivo.</translation>
    </message>
    <message>
        <source>The presentation could not be converted to pictures.</source>
        <translation>No se pudo convertir la presentación en imágenes.</translation>
    </message>
    <message>
        <source>The file PDF cannot be converted to images.</source>
        <translation>El archivo PDF no se puede convertir en imágenes.</translation>
    </message>
    <message>
        <source>This document can only import %1 pages.</source>
        <translation>De este documento solo se pueden importar %1 páginas.</translation>
    </message>
    <message>
        <source>its picture could not be read or stored</source>
        <translation>no se pudo leer ni guardar su imagen</translation>
    </message>
    <message>
        <source>These pages of &apos;%1&apos; could not be imported and stay empty: %2.</source>
        <translation>Estas páginas de «%1» no se pudieron importar y quedan vacías: %2.</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>export</source>
        <translation>exportar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; already holds pictures of these names. Do you want to replace them?</source>
        <translation>La carpeta «%1» ya contiene imágenes con esos nombres. ¿Desea reemplazarlas?</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; could not be made.</source>
        <translation>No se pudo crear la carpeta «%1».</translation>
    </message>
    <message>
        <source>Page %1: %2</source>
        <translation>Página %1: %2</translation>
    </message>
    <message>
        <source>Export Successful.</source>
        <translation>Exportación correcta.</translation>
    </message>
    <message>
        <source>Export Failed.</source>
        <translation>Error al exportar.</translation>
    </message>
    <message>
        <source>Export failed.</source>
        <translation>Error al exportar.</translation>
    </message>
    <message>
        <source>Nothing Printer</source>
        <translation>No hay impresora</translation>
    </message>
    <message>
        <source>The desktop picture could not be saved, so it was not put on the page. The page stays as it was.</source>
        <translation>No se pudo guardar la imagen del escritorio, así que no se colocó en la página. La página no cambia.</translation>
    </message>
    <message>
        <source>Page has reached its limit, please add page after deletion.</source>
        <translation>Se alcanzó el límite de páginas; elimine alguna antes de añadir otra.</translation>
    </message>
    <message>
        <source>Save Image Suceess!</source>
        <translation>¡Imagen guardada!</translation>
    </message>
    <message>
        <source>Save Image Failed!</source>
        <translation>¡No se pudo guardar la imagen!</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Insuffient Disk Space for Importing</source>
        <translation>No hay espacio en disco suficiente para importar</translation>
    </message>
    <message>
        <source>Could not import &apos;%1&apos;: %2. Nothing was added to the lesson.</source>
        <translation>No se pudo importar «%1»: %2. No se añadió nada a la lección.</translation>
    </message>
    <message>
        <source>it holds no page</source>
        <translation>no contiene ninguna página</translation>
    </message>
    <message>
        <source>it names the file &apos;%1&apos;, which lies outside it</source>
        <translation>nombra el archivo «%1», que está fuera de él</translation>
    </message>
    <message>
        <source>%1 file named by the document was not in it: %2.</source>
        <translation>%1 archivo que nombra el documento no estaba en él: %2.</translation>
    </message>
    <message>
        <source>%1 files named by the document were not in it: %2.</source>
        <translation>%1 archivos que nombra el documento no estaban en él: %2.</translation>
    </message>
    <message>
        <source>These files could not be shown (page and file): %1.</source>
        <translation>No se pudieron mostrar estos archivos (página y archivo): %1.</translation>
    </message>
    <message>
        <source>The IWB document was imported without what it could not give. %1 Everything else was added to the lesson.</source>
        <translation>El documento IWB se importó sin lo que no pudo aportar. %1 Todo lo demás se añadió a la lección.</translation>
    </message>
    <message>
        <source>The open lesson was not changed.</source>
        <translation>La lección abierta no cambió.</translation>
    </message>
    <message>
        <source>Could not open &apos;%1&apos;: %2. The open lesson was not changed.</source>
        <translation>No se pudo abrir «%1»: %2. La lección abierta no cambió.</translation>
    </message>
    <message>
        <source>Do you want to override the file?</source>
        <translation>¿Desea sobrescribir el archivo?</translation>
    </message>
    <message>
        <source>there is no board to open it on</source>
        <translation>no hay ninguna pizarra en la que abrirlo</translation>
    </message>
    <message>
        <source>the page file &apos;%1&apos;</source>
        <translation>el archivo de página «%1»</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Nuevo grupo</translation>
    </message>
    <message>
        <source>Do you want to close mutil screen?</source>
        <translation>¿Desea cerrar la vista de varias pantallas?</translation>
    </message>
    <message>
        <source>Thickness to Maximum</source>
        <translation>Grosor al máximo</translation>
    </message>
    <message>
        <source>Thickness to Minimum</source>
        <translation>Grosor al mínimo</translation>
    </message>
    <message>
        <source>The import of &apos;%1&apos; was cancelled. The pages it made before stay in the lesson.</source>
        <translation>Se canceló la importación de «%1». Las páginas que creó antes permanecen en la lección.</translation>
    </message>
    <message>
        <source>The lesson holds more than the board takes in, so this was left out: %1. The lesson&apos;s file keeps it until the lesson is saved over it.</source>
        <translation>La lección contiene más de lo que admite la pizarra, por lo que se omitió esto: %1. El archivo de la lección lo conserva hasta que se guarde la lección encima.</translation>
    </message>
    <message>
        <source>The presentation was imported without what could not be brought over: %1. Everything else is on the new pages.</source>
        <translation>La presentación se importó sin lo que no se pudo traer: %1. Todo lo demás está en las páginas nuevas.</translation>
    </message>
    <message>
        <source>The import of &apos;%1&apos; stopped after %2 of its pages; those were added to the lesson.</source>
        <translation>La importación de &apos;%1&apos; se detuvo tras %2 de sus páginas; esas se añadieron a la lección.</translation>
    </message>
    <message>
        <source>of what the document holds outside its pages, the elements after the first %1</source>
        <translation>de lo que el documento contiene fuera de sus páginas, los elementos después de los primeros %1</translation>
    </message>
    <message>
        <source>The document holds more than a lesson takes in, so this was not read: %1.</source>
        <translation>El documento contiene más de lo que admite una lección, por lo que no se leyó esto: %1.</translation>
    </message>
</context>
<context>
    <name>ModeService</name>
    <message>
        <source>Sorry,identification failed</source>
        <translation>Lo sentimos, el reconocimiento falló</translation>
    </message>
</context>
<context>
    <name>PagePicture</name>
    <message>
        <source>The picture could not be saved, so it was not put on the page.</source>
        <translation>No se pudo guardar la imagen, así que no se colocó en la página.</translation>
    </message>
</context>
<context>
    <name>PptShapeConversion</name>
    <message>
        <source>&apos;%1&apos;</source>
        <translation>&apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; (%2)</source>
        <translation>&apos;%1&apos; (%2)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The resource &apos;%1&apos; could not be copied.</source>
        <translation>No se pudo copiar el recurso «%1».</translation>
    </message>
    <message>
        <source>The page file &apos;%1&apos; could not be copied.</source>
        <translation>No se pudo copiar el archivo de página «%1».</translation>
    </message>
    <message>
        <source>the page file &apos;%1&apos;</source>
        <translation>el archivo de página «%1»</translation>
    </message>
    <message>
        <source>it could not be converted</source>
        <translation>no se pudo convertir</translation>
    </message>
    <message>
        <source>it needs LibreOffice, which is not installed</source>
        <translation>necesita LibreOffice, que no está instalado</translation>
    </message>
    <message>
        <source>it is larger than the board takes pictures: %1 x %2 pixels</source>
        <translation>es más grande de lo que la pizarra admite en imágenes: %1 x %2 píxeles</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>its slide could not be rendered</source>
        <translation>no se pudo representar su diapositiva</translation>
    </message>
    <message>
        <source>only a picture can show it, which needs LibreOffice</source>
        <translation>solo una imagen puede mostrarlo, y eso necesita LibreOffice</translation>
    </message>
    <message>
        <source>it lies outside its slide</source>
        <translation>está fuera de su diapositiva</translation>
    </message>
</context>
<context>
    <name>SprelApplication</name>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Pens</source>
        <translation>Lápices</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Borrador</translation>
    </message>
    <message>
        <source>Pixel Eraser</source>
        <translation>Borrador de píxeles</translation>
    </message>
    <message>
        <source>Object Eraser</source>
        <translation>Borrador de objetos</translation>
    </message>
    <message>
        <source>Object Clear</source>
        <translation>Borrar objeto</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Formas</translation>
    </message>
    <message>
        <source>Roaming</source>
        <translation>Desplazar</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Protractor</source>
        <translation>Transportador</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Regla</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triángulo</translation>
    </message>
    <message>
        <source>Compass</source>
        <translation>Compás</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Curtain</source>
        <translation>Telón</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Función</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <source>Vote</source>
        <translation>Votación</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Multiscreen</source>
        <translation>Varias pantallas</translation>
    </message>
    <message>
        <source>Magnig</source>
        <translation>Lupa</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Difusión</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Ratón</translation>
    </message>
    <message>
        <source>DeskCustom</source>
        <translation>Personalizar escritorio</translation>
    </message>
    <message>
        <source>DeskSwitch</source>
        <translation>Cambiar de escritorio</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PPT</source>
        <translation>PPT</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Printview</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>PrintArea</source>
        <translation>Área de impresión</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Escritorio</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objeto</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>ShapesPanel</source>
        <translation>Panel de formas</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Isosceles Triangle</source>
        <translation>Triángulo isósceles</translation>
    </message>
    <message>
        <source>Parallelogram</source>
        <translation>Paralelogramo</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Cuadrado</translation>
    </message>
    <message>
        <source>Pentagon</source>
        <translation>Pentágono</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Hexágono</translation>
    </message>
    <message>
        <source>Octagon</source>
        <translation>Octágono</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Estrella</translation>
    </message>
    <message>
        <source>Shape Recognition</source>
        <translation>Reconocimiento de formas</translation>
    </message>
    <message>
        <source>Shapes3D</source>
        <translation>Formas 3D</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Cono</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Cubo</translation>
    </message>
    <message>
        <source>Dihedron</source>
        <translation>Diedro</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Cilindro</translation>
    </message>
    <message>
        <source>HemiSphere</source>
        <translation>Hemisferio</translation>
    </message>
    <message>
        <source>Three pyramid</source>
        <translation>Pirámide triangular</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Esfera</translation>
    </message>
    <message>
        <source>ShapesLine</source>
        <translation>Líneas</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Dotted Line</source>
        <translation>Línea de puntos</translation>
    </message>
    <message>
        <source>WavyLine</source>
        <translation>Línea ondulada</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flecha</translation>
    </message>
    <message>
        <source>Double Arrow</source>
        <translation>Flecha doble</translation>
    </message>
    <message>
        <source>ParallelLine</source>
        <translation>Paralelas</translation>
    </message>
    <message>
        <source>ArcLine</source>
        <translation>Arco</translation>
    </message>
    <message>
        <source>Line Segment</source>
        <translation>Segmento</translation>
    </message>
    <message>
        <source>WritingBrush</source>
        <translation>Pincel</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Resaltador</translation>
    </message>
    <message>
        <source>Texture Pen</source>
        <translation>Lápiz de textura</translation>
    </message>
    <message>
        <source>Laser Pen</source>
        <translation>Puntero láser</translation>
    </message>
    <message>
        <source>Handwriting Recognition</source>
        <translation>Reconocimiento de escritura</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>Pickout</source>
        <translation>Elegir alumno</translation>
    </message>
    <message>
        <source>ScoreBoard</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>ShortCut</source>
        <translation>Accesos directos</translation>
    </message>
    <message>
        <source>Customs</source>
        <translation>Propias</translation>
    </message>
    <message>
        <source>Editors</source>
        <translation>Editores</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Útiles</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Mano</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Congelar</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
</context>
<context>
    <name>VrCompasses</name>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>in</source>
        <translation>in</translation>
    </message>
</context>
<context>
    <name>VrImpExpHelperBase</name>
    <message>
        <source>slide %1: %2</source>
        <translation>diapositiva %1: %2</translation>
    </message>
</context>
<context>
    <name>VrImpExpPptHelper</name>
    <message>
        <source>its background (it could not be written)</source>
        <translation>su fondo (no se pudo escribir)</translation>
    </message>
    <message>
        <source>the shapes after its first %1 (a page holds at most %1)</source>
        <translation>las formas después de las primeras %1 (una página admite como máximo %1)</translation>
    </message>
    <message>
        <source>its shapes beyond the %1 that a lesson holds</source>
        <translation>sus formas que superan las %1 que admite una lección</translation>
    </message>
</context>
</TS>
